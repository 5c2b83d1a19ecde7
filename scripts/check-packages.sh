#!/usr/bin/env bash
# Fails, naming what is missing, when a package, module or program that the
# CMake files ask for (find_package, pkg_check_modules, find_program) is not
# covered by scripts/debian-packages.txt through scripts/cmake-packages.tsv.
# Needs only bash and perl-base, so it runs on a fresh Debian before anything
# is installed.
set -euo pipefail
cd "$(dirname "$0")/.."

list=scripts/debian-packages.txt
table=scripts/cmake-packages.tsv

# Every CMake file of the source tree, build folders left out.
mapfile -t cmake_files < <(find . \( -path ./.git -o -path './build*' \) -prune -o \
    \( -name CMakeLists.txt -o -name '*.cmake' \) -type f -print | sort)

# One "kind<TAB>name" line for everything the CMake files ask for.
asked=$(perl -0777 -ne '
    s/#[^\n]*//g;                      # comments
    my %keywords = map { $_ => 1 } qw(EXACT QUIET MODULE CONFIG NO_MODULE REQUIRED
        COMPONENTS OPTIONAL_COMPONENTS NO_POLICY_SCOPE GLOBAL NAMES CONFIGS HINTS
        PATHS PATH_SUFFIXES DOC NO_DEFAULT_PATH IMPORTED_TARGET NO_CMAKE_PATH
        NO_CMAKE_ENVIRONMENT_PATH NO_SYSTEM_ENVIRONMENT_PATH BYPASS_PROVIDER
        NO_CMAKE_SYSTEM_PATH NO_CACHE VALIDATOR REGISTRY_VIEW);
    while (/\b(find_package|pkg_check_modules|pkg_search_module|find_program)\s*\(([^)]*)\)/g) {
        my ($command, @args) = ($1, split(" ", $2));
        if ($command eq "find_package") {
            my $name = shift @args;
            print "package\t$name\n";
            my $in_components = 0;
            for my $arg (@args) {
                if ($arg =~ /^(REQUIRED|COMPONENTS|OPTIONAL_COMPONENTS)$/) { $in_components = 1; next; }
                if ($keywords{$arg}) { $in_components = 0; next; }
                next if $arg =~ /^[0-9.]+$/;
                print "package\t${name}::$arg\n" if $in_components;
            }
        } elsif ($command eq "find_program") {
            shift @args;                   # the variable
            my @names = ($args[0] // "") eq "NAMES" ? () : (shift @args);
            if (@args && $args[0] eq "NAMES") {
                shift @args;
                while (@args && !$keywords{$args[0]}) { push @names, shift @args; }
            }
            print "program\t$_\n" for grep { length } @names;
        } else {
            shift @args;                   # the prefix
            for my $arg (@args) {
                next if $keywords{$arg};
                (my $module = $arg) =~ s/[<>=].*//;
                print "module\t$module\n";
            }
        }
    }' "${cmake_files[@]}" | sort -u)

in_list() {
    grep -v '^[[:space:]]*#' "$list" | grep -qx "[[:space:]]*$1[[:space:]]*"
}

problems=0
while IFS=$'\t' read -r kind name; do
    [ -n "$kind" ] || continue
    package=$(awk -F'\t' -v k="$kind" -v n="$name" '$1 == k && $2 == n { print $3; exit }' "$table")
    if [ -z "$package" ]; then
        echo "check-packages: $kind $name is asked for by the CMake files but not in $table" >&2
        problems=1
    elif [ "$package" != optional ] && ! in_list "$package"; then
        echo "check-packages: $package (for $kind $name) is missing from $list" >&2
        problems=1
    fi
done <<< "$asked"

if ((problems)); then
    exit 1
fi
echo "check-packages: every package, module and program the CMake files ask for is covered"
