/* Start-up and shutdown of whole programs, timed from outside on an X server.
 *
 *   bench_startup ROUNDS SETTLE_MS NAME=PROGRAM...
 *
 * Runs the programs in turn, ROUNDS times each, interleaved so that drift of the machine touches
 * them alike, each round in the next of the orders that the programs can run in: over each whole
 * cycle of the orders, every program runs first, and right after each other one, as often as any
 * other (with two programs, each round starts with the other one). For each run it takes the time from just
 * before exec to the first damage on the top-level window that the program maps (its first drawn
 * frame), then waits SETTLE_MS, asks the window to close (WM_DELETE_WINDOW, as a window manager
 * would) and takes the time until the process has ended, and its peak resident memory. It writes
 * one line per run to the standard error:
 *
 *   run ROUND NAME FIRST_FRAME_MS MAP_MS CLOSE_TO_EXIT_MS MAXRSS_KIB CPU_MS
 *
 * and then to the standard output the medians of each program, and the medians of the per-round
 * ratios of each program to the second one named (the baseline), measured in the same rounds:
 *
 *   median NAME FIRST_FRAME_MS CLOSE_TO_EXIT_MS MAXRSS_KIB CPU_MS
 *   ratio NAME FIRST_FRAME CLOSE_TO_EXIT MAXRSS CPU
 *
 * CPU_MS is the user and system time of the whole run, which the machine's other work disturbs
 * less than the elapsed times.
 *
 * The programs are watched through the X DAMAGE extension, so they need not report anything:
 * every window made on the root is given a damage object as soon as its creation is seen, before
 * the program can map and draw it. Meant for a server without a window manager, where a
 * program's top-level window is a child of the root. */

#define _GNU_SOURCE
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <errno.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

enum { maxPrograms = 8, waitLimitMs = 20000 };

struct Program {
    const char* name;
    const char* path;
};

struct Run {
    double firstFrameMs;
    double mapMs;
    double closeToExitMs;
    long maxRssKib;
    double cpuMs;
};

static double nowMs(void)
{
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (double)now.tv_sec * 1e3 + (double)now.tv_nsec / 1e6;
}

/* The program being watched, ended with the watcher whatever stops it. */
static pid_t runningChild = 0;

static void fail(const char* what, const char* program)
{
    fprintf(stderr, "bench_startup: %s: %s\n", program, what);
    if (runningChild > 0) kill(runningChild, SIGKILL);
    exit(1);
}

enum { measureCount = 4 };

/* The measures of a run, by number: first frame, close to exit, peak memory, processor time. */
static double measureOf(const struct Run* run, int measure)
{
    switch (measure) {
    case 0: return run->firstFrameMs;
    case 1: return run->closeToExitMs;
    case 2: return (double)run->maxRssKib;
    default: return run->cpuMs;
    }
}

static double timevalMs(struct timeval time)
{
    return (double)time.tv_sec * 1e3 + (double)time.tv_usec / 1e3;
}

static int compareDoubles(const void* a, const void* b)
{
    const double x = *(const double*)a;
    const double y = *(const double*)b;
    return (x > y) - (x < y);
}

/* Sorts the values in place. */
static double median(double* values, int count)
{
    qsort(values, (size_t)count, sizeof *values, compareDoubles);
    return count % 2 == 1 ? values[count / 2] : (values[count / 2 - 1] + values[count / 2]) / 2;
}

/* Waits for the next X event until deadline (in nowMs terms); false when the time ran out. */
static int nextEvent(Display* display, XEvent* event, double deadline)
{
    while (XPending(display) == 0) {
        const double left = deadline - nowMs();
        if (left <= 0) return 0;
        struct pollfd connection = {.fd = ConnectionNumber(display), .events = POLLIN};
        poll(&connection, 1, (int)left + 1);
    }
    XNextEvent(display, event);
    return 1;
}

/* Windows that cannot be drawn (input-only ones) or that are gone before their damage object is
 * made are no program's frame; their errors are expected. Any other error is a fault. */
static int damageMajorOpcode = 0;
static int ignoreDamageErrors(Display* display, XErrorEvent* error)
{
    if (error->request_code == damageMajorOpcode) return 0;
    char text[256];
    XGetErrorText(display, error->error_code, text, sizeof text);
    fail(text, "X error");
    return 0;
}

static pid_t launch(const char* path)
{
    const pid_t pid = fork();
    if (pid == 0) {
        char* const argv[] = {(char*)path, NULL};
        execv(path, argv);
        _exit(127);
    }
    if (pid < 0) fail("cannot fork", path);
    runningChild = pid;
    return pid;
}

/* Ends the child if it does not end by itself, and collects its usage. */
static int reap(pid_t pid, struct rusage* usage, double deadline, const char* path)
{
    const int pidfd = (int)syscall(SYS_pidfd_open, pid, 0);
    if (pidfd >= 0) {
        struct pollfd ended = {.fd = pidfd, .events = POLLIN};
        const double left = deadline - nowMs();
        if (poll(&ended, 1, left > 0 ? (int)left : 0) == 0) {
            fprintf(stderr, "bench_startup: %s: did not end after the close request\n", path);
            kill(pid, SIGKILL);
        }
        close(pidfd);
    }
    int status = 0;
    while (wait4(pid, &status, 0, usage) < 0)
        if (errno != EINTR) fail("cannot wait for the process", path);
    runningChild = 0;
    return status;
}

/* The order of the programs in a round: the round's permutation of them, through all of them in
 * turn. */
static void orderOfRound(int round, int count, int* order)
{
    long orders = 1;
    for (int i = 2; i <= count; ++i) orders *= i;
    long index = round % orders;
    int left[maxPrograms];
    for (int i = 0; i < count; ++i) left[i] = i;
    for (int position = 0; position < count; ++position) {
        orders /= count - position;
        const int pick = (int)(index / orders);
        index %= orders;
        order[position] = left[pick];
        memmove(&left[pick], &left[pick + 1], (size_t)(count - position - pick - 1) * sizeof *left);
    }
}

static struct Run runOnce(Display* display, int damageEvent, const struct Program* program, int settleMs)
{
    const Window root = DefaultRootWindow(display);
    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
    XSync(display, False);
    while (XPending(display) > 0) {
        XEvent stale;
        XNextEvent(display, &stale);
    }

    struct Run run = {0};
    const double start = nowMs();
    const pid_t pid = launch(program->path);

    Window shown = None;
    double mappedAt = 0;
    double drawnAt = 0;
    const double deadline = start + waitLimitMs;
    XEvent event;
    while (drawnAt == 0) {
        if (!nextEvent(display, &event, deadline)) {
            fail(shown == None ? "mapped no window in time" : "drew nothing in time", program->path);
        }
        if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
            XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
            XFlush(display);
        } else if (event.type == MapNotify && event.xmap.event == root && shown == None &&
                   !event.xmap.override_redirect) {
            shown = event.xmap.window;
            mappedAt = nowMs();
        } else if (event.type == damageEvent) {
            const XDamageNotifyEvent* damage = (const XDamageNotifyEvent*)&event;
            if (shown != None && damage->drawable == shown) drawnAt = nowMs();
        }
    }
    run.firstFrameMs = drawnAt - start;
    run.mapMs = mappedAt - start;

    /* Let the program settle, as a person would look before closing it. */
    const double settled = drawnAt + settleMs;
    while (nextEvent(display, &event, settled)) {
    }

    XEvent request = {0};
    request.xclient.type = ClientMessage;
    request.xclient.window = shown;
    request.xclient.message_type = protocols;
    request.xclient.format = 32;
    request.xclient.data.l[0] = (long)deleteWindow;
    request.xclient.data.l[1] = CurrentTime;
    const double askedAt = nowMs();
    XSendEvent(display, shown, False, NoEventMask, &request);
    XFlush(display);

    struct rusage usage;
    const int status = reap(pid, &usage, askedAt + waitLimitMs, program->path);
    run.closeToExitMs = nowMs() - askedAt;
    run.maxRssKib = usage.ru_maxrss;
    run.cpuMs = timevalMs(usage.ru_utime) + timevalMs(usage.ru_stime);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) fail("did not end with exit code 0", program->path);
    return run;
}

int main(int argc, char** argv)
{
    if (argc < 4) {
        fprintf(stderr, "usage: bench_startup ROUNDS SETTLE_MS NAME=PROGRAM...\n");
        return 2;
    }
    const int rounds = atoi(argv[1]);
    const int settleMs = atoi(argv[2]);
    struct Program programs[maxPrograms];
    int count = 0;
    for (int i = 3; i < argc && count < maxPrograms; ++i) {
        char* split = strchr(argv[i], '=');
        if (split == NULL) fail("expected NAME=PROGRAM", argv[i]);
        *split = '\0';
        programs[count++] = (struct Program){.name = argv[i], .path = split + 1};
    }

    Display* display = XOpenDisplay(NULL);
    if (display == NULL) fail("cannot open the display", "DISPLAY");
    int damageEvent = 0;
    int damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) fail("no DAMAGE extension", "X server");
    int firstEvent = 0;
    int firstError = 0;
    XQueryExtension(display, "DAMAGE", &damageMajorOpcode, &firstEvent, &firstError);
    XSetErrorHandler(ignoreDamageErrors);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);

    struct Run* runs = calloc((size_t)rounds * (size_t)count, sizeof *runs);
    if (runs == NULL) fail("out of memory", "bench_startup");
    for (int round = 0; round < rounds; ++round) {
        int order[maxPrograms];
        orderOfRound(round, count, order);
        for (int turn = 0; turn < count; ++turn) {
            const int i = order[turn];
            struct Run* run = &runs[round * count + i];
            *run = runOnce(display, damageEvent + XDamageNotify, &programs[i], settleMs);
            fprintf(stderr, "run %d %s %.3f %.3f %.3f %ld %.1f\n", round + 1, programs[i].name, run->firstFrameMs,
                    run->mapMs, run->closeToExitMs, run->maxRssKib, run->cpuMs);
        }
    }
    XCloseDisplay(display);

    double* column = calloc((size_t)rounds, sizeof *column);
    if (column == NULL) fail("out of memory", "bench_startup");
    const int baseline = count > 1 ? 1 : 0;
    for (int i = 0; i < count; ++i) {
        double medians[measureCount];
        double ratios[measureCount];
        for (int measure = 0; measure < measureCount; ++measure) {
            for (int round = 0; round < rounds; ++round)
                column[round] = measureOf(&runs[round * count + i], measure);
            medians[measure] = median(column, rounds);
            for (int round = 0; round < rounds; ++round)
                column[round] = measureOf(&runs[round * count + i], measure) /
                                measureOf(&runs[round * count + baseline], measure);
            ratios[measure] = median(column, rounds);
        }
        printf("median %s %.2f %.2f %.0f %.1f\n", programs[i].name, medians[0], medians[1], medians[2], medians[3]);
        printf("ratio %s %.3f %.3f %.3f %.3f\n", programs[i].name, ratios[0], ratios[1], ratios[2], ratios[3]);
    }
    free(column);
    free(runs);
    return 0;
}
