#!/usr/bin/env bash
# What scripts/package.sh makes, as the people who get it meet it, one part at a time (each a ctest
# test of tests/package/CMakeLists.txt, after the fixture package.made has made the packages):
#   package-checks.sh SECTION
# The Debian package passes lintian, installs with apt-get on this machine, its /usr/bin/dezovo
# passes the end-to-end test, and purging it leaves none of its files behind; the Windows zip holds
# exactly its three files, its dezovo.exe the one that the Windows tests tested (its sum in
# TESTED_EXE_SUM_FILE, taken before the packages were made); the Windows installer carries that
# dezovo.exe and its summary, builds again to the same bytes, and under Wine, in a fresh prefix
# (tests/package/windows-installer.sh), installs, runs, upgrades, refuses a downgrade and is
# removed with nothing left behind. The bell counter of the end-to-end tests is BELLCOUNT.
# Installing and purging the Debian package runs as root or with sudo, under a lock that every run
# on this machine takes. Prints a line for each check; exits non-zero if any failed.
set -uo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
cd "$repo"
work=$(mktemp -d "${TMPDIR:-/tmp}/dezovo-package-test.XXXXXX")
trap 'rm -rf "$work"' EXIT
as_root=()
[[ $(id -u) -eq 0 ]] || as_root=(sudo)
source tests/support/checks.bash
source scripts/windows-env.sh

windows_exe="$repo/build-windows/ui/dezovo.exe"
tested_exe_sum=$(cat "$TESTED_EXE_SUM_FILE" 2>/dev/null)
bellcount=$BELLCOUNT
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' build-package/CPackConfig.cmake)
deb=dist/dezovo_${version}_amd64.deb
zip=dist/dezovo-$version-windows-x86_64.zip
msi=dist/dezovo-$version-windows-x86_64.msi
log=build-package/test-package.log

# A check that the Windows program in a package is the one the Windows tests tested. Where no run of
# them came before the packages were made (the Linux build's tests alone, on a fresh clone), there
# is nothing to compare it with: the check is not made, and the test says so and ends as skipped
# (exit code 77), unless another of its checks failed.
not_compared=0
check_tested_exe() {
    if [[ -z "$tested_exe_sum" ]]; then
        echo "not checked: $1: no Windows test run came before the packages were made (ctest --preset windows first)"
        not_compared=1
        return 0
    fi
    check "$@"
}

# zip_check WHAT: one assertion on the zip, WHAT being names, exe, licence or readme.
zip_check() {
    python3 - "$zip" LICENSE "$version" "$tested_exe_sum" "$1" <<'PYTHON'
import hashlib, sys, zipfile
zip_path, licence_path, version, tested_sum, what = sys.argv[1:]
with zipfile.ZipFile(zip_path) as archive:
    names = sorted(archive.namelist())
    def member(name):
        return archive.read(name) if name in names else b""
    if what == "names":
        ok = names == ["LICENSE", "README.txt", "dezovo.exe"]
        shown = names
    elif what == "exe":
        ok = bool(tested_sum) and hashlib.sha256(member("dezovo.exe")).hexdigest() == tested_sum
        shown = f"zip's exe {hashlib.sha256(member('dezovo.exe')).hexdigest()}, tested {tested_sum or 'none'}"
    elif what == "licence":
        expected = open(licence_path, "rb").read().replace(b"\n", b"\r\n")
        ok = member("LICENSE") == expected
        shown = member("LICENSE")[:120]
    else:
        readme = member("README.txt")
        lines = readme.split(b"\n")[:-1]
        ok = (readme.startswith(b"\xef\xbb\xbfDezovo " + version.encode() + b" for Windows")
              and all(line.endswith(b"\r") for line in lines) and b"MIT" in readme)
        shown = readme[:120]
if not ok:
    print(shown)
sys.exit(0 if ok else 1)
PYTHON
}

# The Debian package passes lintian.
section_deb_lintian() {
    lintian_clean() {  # any error or warning fails; lintian's notes on running as root are not tags
        local tags
        tags=$(lintian --fail-on error,warning "$1" 2>/dev/null) || { echo "$tags"; return 1; }
        ! grep -E '^[EW]: ' <<<"$tags"
    }
    check "lintian finds no error and no warning in $deb" lintian_clean "$deb"
}

# It depends on what it needs.
section_deb_depends() {
    depends_on() {  # depends_on DEB PACKAGE...
        local depends names
        depends=$(dpkg-deb --field "$1" Depends)
        names=$(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/ .*//')
        shift
        for package in "$@"; do
            grep -qxF -- "$package" <<<"$names" || { echo "no $package in Depends: $depends"; return 1; }
        done
    }
    check "it depends on the libraries the program links and on the font it draws in" \
        depends_on "$deb" libc6 libstdc++6 libqt6widgets6 fonts-liberation2
}

# Installed on this machine, used and purged: under a lock, since the system is every run's.
section_deb_lifecycle() {
    # What of the package's paths the system had already: those may stay once it is removed.
    if dpkg-query -W -f='${db:Status-Status}' dezovo 2>/dev/null | grep -qx installed; then
        echo "dezovo was installed; removing it first, to install it afresh"
        "${as_root[@]}" apt-get remove --purge -y -o DPkg::Lock::Timeout=600 dezovo >>"$log" 2>&1
    fi
    dpkg-deb --fsys-tarfile "$deb" | tar -t | sed 's|^\./|/|; s|/$||; /^$/d' >"$work/contents"
    while read -r path; do
        [[ -e "$path" ]] && echo "$path"
    done <"$work/contents" >"$work/there-before"

    apt_install() {
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -o DPkg::Lock::Timeout=600 "./$deb" \
            >>"$log" 2>&1 || { tail -n 30 "$log"; return 1; }
    }
    check "apt-get install ./$deb installs it, with what it depends on" apt_install
    dpkg -L dezovo 2>/dev/null >"$work/installed"

    check "the installed /usr/bin/dezovo passes the end-to-end test" \
        tests/support/with-display.sh python3 tests/e2e/dezovo_e2e.py --bellcount "$bellcount" \
        --screenshot-on-failure "$repo/build-package/e2e-failure.png" /usr/bin/dezovo

    shows_text() {  # shows_text TEXT COMMAND...
        local text=$1 output
        shift
        output=$("$@") || return 1
        grep -qF -- "$text" <<<"$output" || { echo "$output"; return 1; }
    }
    # man-db keeps the page that it formats as a cat page, which no package owns: it goes with the
    # package, unless it was there before.
    cat_pages() { find /var/cache/man -name 'dezovo.1*' 2>/dev/null | sort; }
    cat_pages >"$work/cat-pages-before"
    check "man dezovo shows its manual page" shows_text "show the factorial n!" env MANPAGER=cat man dezovo
    check "the installed metainfo releases version $version under the MIT licence" bash -c \
        'grep -qF "<release version=\"$1\"" "$0" && grep -qF "<project_license>MIT</project_license>" "$0"' \
        /usr/share/metainfo/io.github.dezovo.dezovo.metainfo.xml "$version"
    check "the copyright file is machine-readable and under the MIT licence" bash -c \
        'grep -qx "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" "$0" &&
         grep -qx "License: MIT" "$0"' /usr/share/doc/dezovo/copyright

    left_behind() {  # every path the package installed is gone, except those that were there before
        local path left=0
        while read -r path; do
            [[ -e "$path" || -L "$path" ]] || continue
            grep -qxF -- "$path" "$work/there-before" && continue
            echo "left behind: $path"
            left=1
        done <"$work/installed"
        [[ -s "$work/installed" && $left -eq 0 ]]
    }
    apt_purge() {
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get remove --purge -y -o DPkg::Lock::Timeout=600 dezovo \
            >>"$log" 2>&1 || { tail -n 30 "$log"; return 1; }
        ! dpkg-query -W -f='${db:Status-Status}\n' dezovo 2>/dev/null | grep -qvx not-installed
    }
    check "apt-get remove --purge dezovo removes it" apt_purge
    comm -13 "$work/cat-pages-before" <(cat_pages) | xargs -r "${as_root[@]}" rm -f --
    check "no file or folder of the package is left behind" left_behind
}

# The install from a build that docs/packaging.md gives, in a copy of the sources as a checkout
# has them: it lays down every file that the Debian package holds, and no other.
section_install_from_build() {
    local source="$work/source" prefix="$work/prefix"
    mkdir -p "$source"
    git ls-files -z --cached --others --exclude-standard | xargs -0 cp --parents -t "$source" -- 2>/dev/null
    installs() {
        (cd "$source" && cmake --preset program && cmake --build --preset program &&
            cmake --install build --prefix "$prefix") >"$work/install.log" 2>&1 || { tail -n 20 "$work/install.log"; return 1; }
    }
    check "cmake --preset program && cmake --build --preset program && cmake --install build --prefix DIR" installs
    same_files() {
        diff <(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\./usr/||' | LC_ALL=C sort) \
             <(cd "$prefix" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort)
    }
    check "it installs the files of the Debian package" same_files
}

# The Windows download.
section_zip() {
    check "$zip holds exactly dezovo.exe, LICENSE and README.txt" zip_check names
    check_tested_exe "its dezovo.exe is build-windows/ui/dezovo.exe as the Windows tests left it" zip_check exe
    check "its LICENSE is the licence with Windows line ends" zip_check licence
    check "its README.txt names this version and the licence, with Windows line ends" zip_check readme
}

# The Windows installer's summary.
section_msi_summary() {
    # What msiinfo shows of the summary: its title, subject, author, template (platform and language),
    # and its source flags: compressed (2), needing no administrator rights (8).
    summary_is() {
        local summary
        summary=$(msiinfo suminfo "$msi" | grep -E '^(Title|Subject|Author|Template|Source):') || return 1
        [[ "$summary" == "Title: Installation Database
Subject: Dezovo $version
Author: The Dezovo developers
Template: x64;1033
Source: 10 (a)" ]] || { echo "$summary"; return 1; }
    }
    check "$msi's summary names it, its publisher, the platform x64, and no need for administrator rights" summary_is
}

# What the Windows installer carries.
section_msi_files() {
    local files="$work/msi-files"
    carries() {  # the package's files, as msiextract takes them out: dezovo.exe and LICENSE.txt
        msiextract -C "$files" "$msi" >/dev/null || return 1
        [[ "$(cd "$files" && find . -type f | LC_ALL=C sort | tr '\n' ' ')" == "./Dezovo/LICENSE.txt ./Dezovo/dezovo.exe " ]] ||
            { (cd "$files" && find .); return 1; }
        cmp <(sed 's/$/\r/' LICENSE) "$files/Dezovo/LICENSE.txt"
    }
    check "it carries dezovo.exe and the licence as LICENSE.txt" carries
    check_tested_exe "its dezovo.exe is the one that the Windows tests passed" \
        bash -c '[[ "$(sha256sum <"$0" | cut -d" " -f1)" == "$1" ]]' "$files/Dezovo/dezovo.exe" "$tested_exe_sum"
}

# An older version refused.
section_msi_downgrade() {
    refuses_downgrade() {  # the message that a refused downgrade shows, in msidump's LaunchCondition table
        # in a folder of its own: msidump writes the tables' binary data into the folder it runs in
        mkdir -p "$work/msi-tables" && (cd "$work/msi-tables" && msidump --directory . "$repo/$msi" >/dev/null) || return 1
        grep -qxF "NOT WIX_DOWNGRADE_DETECTED	A newer version of Dezovo is already installed. Remove it first to install this one." \
            <(tr -d '\r' <"$work/msi-tables/LaunchCondition.idt") || { cat "$work/msi-tables/LaunchCondition.idt"; return 1; }
    }
    check "an older version refuses to install over it, saying so" refuses_downgrade
}

# The Windows installer made again.
section_msi_reproducible() {
    check "made again, it has the same bytes" bash -c \
        'bash packaging/make-msi.sh build-package/CPackConfig.cmake "$1" "$2" && cmp "$2" "$3"' - \
        "$windows_exe" "$work/again.msi" "$msi"
}

# The Windows installer under Wine: installed, run, upgraded, refused and removed.
section_msi_under_wine() {
    # A later version, to upgrade to: the next patch version, of a dezovo.exe with other bytes.
    later_version=$(awk -F. -v OFS=. '{ $NF += 1; print }' <<<"$version")
    later_exe="$work/later/dezovo.exe"
    mkdir -p "$work/later"
    { cat "$windows_exe"; echo "Dezovo $later_version"; } >"$later_exe"
    cp "$(dirname "$windows_exe")/dezovo_resources-MAINICON.ico" "$work/later/"
    bash packaging/make-msi.sh build-package/CPackConfig.cmake "$later_exe" "$work/later.msi" "$later_version" ||
        { echo "FAILED: building the installer of version $later_version"; failed=$((failed + 1)); return; }
    check "the installer under Wine (tests/package/windows-installer.sh)" \
        tests/support/with-display.sh bash tests/package/windows-installer.sh "$msi" "$windows_exe" "$work/later.msi" \
        "$later_exe" "$bellcount"
}

section=${1:-}
if ! declare -F "section_$section" >/dev/null; then
    echo "usage: $0 SECTION, one of: $(declare -F | sed -n 's/^declare -f section_//p' | tr '\n' ' ')" >&2
    exit 2
fi
if [[ $section == deb_lifecycle ]]; then
    # The system's package database is one for every run on this machine: one run at a time
    # installs, uses and purges the package.
    exec 9>>/tmp/dezovo-system-package.lock
    flock -w 1800 9 || { echo "FAILED: another run held the system package's lock for 30 minutes"; exit 1; }
    : >"$log"
fi
"section_$section"
echo "$section: $passed passed, $failed failed"
[[ $failed -eq 0 && $passed -gt 0 ]] || exit 1
((not_compared == 0)) || exit 77
