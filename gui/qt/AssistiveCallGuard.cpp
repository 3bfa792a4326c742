// Assistive tools call the program's accessible objects over AT-SPI through Qt's bridge, which
// answers on its connection to the accessibility bus with one object for every path of an
// accessible object. Some calls harm the program inside the bridge, before any accessible object
// of QtAccessibility.cpp is asked (rules/AssistiveCalls.h says which), so the guard here holds
// that path instead of the bridge: it answers a call that the rules refuse with the D-Bus error
// they give, and hands every other call to the bridge's object. A filter on the libdbus connection
// would come too late: QtDBus's own filter is the connection's first and takes every call.

#include "QtControls.h"

#include "rules/AssistiveCalls.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QChildEvent>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QPointer>

#include <vector>

namespace gui::qt {
namespace {

const QString objectsPath = QStringLiteral("/org/a11y/atspi/accessible");
// The name under which the bridge connects to the accessibility bus.
const QString busName = QStringLiteral("a11y");
const QString guardName = QStringLiteral("assistive call guard");

class AssistiveCallGuard : public QDBusVirtualObject, public QAccessible::ActivationObserver {
public:
    explicit AssistiveCallGuard(QObject* application) : QDBusVirtualObject(application)
    {
        setObjectName(guardName);
        QAccessible::installActivationObserver(this);
    }
    ~AssistiveCallGuard() override { QAccessible::removeActivationObserver(this); }

    // The bridge tells the observers as it connects to the accessibility bus, just before it
    // registers its own object there, which then finds the path taken. Its object is made as a
    // child of the bridge in the same event, which is how the guard finds it.
    void accessibilityActiveChanged(bool active) override
    {
        if (active) takePath();
    }

    void takePath()
    {
        QDBusConnection bus(busName);
        if (!bus.isConnected() || bus.objectRegisteredAt(objectsPath) == this) return;
        if (auto* registered = qobject_cast<QDBusVirtualObject*>(bus.objectRegisteredAt(objectsPath))) {
            bridge_ = registered;
            bus.unregisterObject(objectsPath);
        } else {
            qApp->installEventFilter(this);
            QMetaObject::invokeMethod(this, &AssistiveCallGuard::findTheBridge, Qt::QueuedConnection);
        }
        bus.registerVirtualObject(objectsPath, this, QDBusConnection::SubPath);
    }

    QString introspect(const QString& path) const override { return bridge_ ? bridge_->introspect(path) : QString(); }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        const QByteArray interface = message.interface().toUtf8();
        const QByteArray member = message.member().toUtf8();
        const QByteArray signature = message.signature().toUtf8();
        const rules::AssistiveCall call{interface.constData(), member.constData(), signature.constData(),
                                        argumentsOf(message)};
        std::optional<rules::AssistiveRefusal> refusal = rules::refusalOf(call, objectAt(message.path()));
        if (!refusal && !bridge_) refusal = rules::AssistiveRefusal{"org.freedesktop.DBus.Error.Failed", "not ready"};
        if (!refusal) return bridge_->handleMessage(message, connection);
        connection.send(message.createErrorReply(QString::fromStdString(refusal->error),
                                                 QString::fromStdString(refusal->message)));
        return true;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ChildAdded) madeMeanwhile_.emplace_back(static_cast<QChildEvent*>(event)->child());
        return QDBusVirtualObject::eventFilter(watched, event);
    }

private:
    void findTheBridge()
    {
        qApp->removeEventFilter(this);
        for (const QPointer<QObject>& made : madeMeanwhile_) {
            auto* object = qobject_cast<QDBusVirtualObject*>(made.data());
            if (object && object != this) bridge_ = object;
        }
        madeMeanwhile_.clear();
    }

    static std::vector<rules::AssistiveArgument> argumentsOf(const QDBusMessage& message)
    {
        std::vector<rules::AssistiveArgument> arguments;
        for (const QVariant& value : message.arguments()) {
            rules::AssistiveArgument argument;
            switch (value.typeId()) {
            case QMetaType::QString: argument.text = value.toString().toStdString(); break;
            case QMetaType::UChar:
            case QMetaType::Short:
            case QMetaType::UShort:
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::LongLong: argument.number = value.toLongLong(); break;
            default: break;
            }
            arguments.push_back(std::move(argument));
        }
        return arguments;
    }

    static rules::AssistedObject objectAt(const QString& path)
    {
        const rules::AssistivePath named = rules::assistivePath(path.toStdString());
        QAccessibleInterface* object = nullptr;
        if (named.kind == rules::AssistivePath::Kind::Application) object = QAccessible::queryAccessibleInterface(qApp);
        if (named.kind == rules::AssistivePath::Kind::Object) object = QAccessible::accessibleInterface(named.id);
        rules::AssistedObject facts;
        facts.exists = object && object->isValid();
        if (facts.exists && object->textInterface()) facts.textLength = object->textInterface()->characterCount();
        facts.editableText = facts.exists && object->editableTextInterface();
        return facts;
    }

    QPointer<QDBusVirtualObject> bridge_;
    std::vector<QPointer<QObject>> madeMeanwhile_;
};

}  // namespace

void guardAssistiveCalls()
{
    // One guard for the application, which goes with it.
    if (qApp->findChild<QDBusVirtualObject*>(guardName, Qt::FindDirectChildrenOnly)) return;
    (new AssistiveCallGuard(qApp))->takePath();
}

}  // namespace gui::qt
