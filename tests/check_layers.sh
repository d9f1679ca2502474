#!/usr/bin/env bash
# The layers of src/ call only down: common, cardlib, table, moves, history,
# shell (its qt/ folder with it). Two checks, each naming what breaks it:
#
# - includes: a file of a layer includes no header of a higher layer;
# - calls: every symbol an object file of a layer needs (nm's undefined
#   symbols) that some object of src/ defines is defined in that layer or
#   below it. A call up the layers that no include shows (a declaration
#   written by hand, a function defined in a higher folder for a lower
#   class) shows here.
#
#   check_layers.sh <source dir> <build dir>
set -uo pipefail

source_dir=$1
build_dir=$2
layers=(common cardlib table moves history shell)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
faults=0

layer_of() { # a layer's name -> its rank
    for i in "${!layers[@]}"; do
        [ "${layers[i]}" = "$1" ] && { echo "$i"; return; }
    done
    echo -1
}

# ---- includes ----------------------------------------------------------------
for i in "${!layers[@]}"; do
    layer=${layers[i]}
    [ -d "$source_dir/src/$layer" ] || continue
    while IFS=: read -r file line included; do
        target=${included%%/*}
        rank=$(layer_of "$target")
        if [ "$rank" -gt "$i" ]; then
            echo "FAULT: ${file#"$source_dir"/}:$line includes $included, of the higher layer $target" >&2
            faults=$((faults + 1))
        fi
    done < <(grep -rnoE '^#include "[a-z]+/[^"]+"' "$source_dir/src/$layer" | sed -E 's/#include "([^"]+)"/\1/')
done

# ---- calls -------------------------------------------------------------------
objects=0
for i in "${!layers[@]}"; do
    layer=${layers[i]}
    find "$build_dir/CMakeFiles" -path "*.dir/src/$layer/*" -name '*.o' | sort >"$work/objects.$i"
    objects=$((objects + $(wc -l <"$work/objects.$i")))
    : >"$work/defined.$i"
    while read -r object; do
        nm --defined-only --extern-only --format=just-symbols "$object" >>"$work/defined.$i"
    done <"$work/objects.$i"
    sort -u -o "$work/defined.$i" "$work/defined.$i"
done
if [ "$objects" -eq 0 ]; then
    echo "FAULT: no object files of src/ under $build_dir (build first)" >&2
    exit 1
fi

for i in "${!layers[@]}"; do
    # What this layer and those below it define.
    cat "$work"/defined.[0-$i] | sort -u >"$work/below"
    while read -r object; do
        nm --undefined-only --format=just-symbols "$object" | sort -u >"$work/needed"
        # Needed here, defined nowhere at or below, but defined by a higher layer.
        comm -23 "$work/needed" "$work/below" >"$work/missing"
        for ((j = i + 1; j < ${#layers[@]}; j++)); do
            comm -12 "$work/missing" "$work/defined.$j" | while read -r symbol; do
                echo "FAULT: ${object##*/src/} calls $(echo "$symbol" | c++filt), of the higher layer ${layers[j]}" >&2
                echo x
            done
        done
    done <"$work/objects.$i"
done >"$work/calls"
faults=$((faults + $(wc -l <"$work/calls")))

if [ "$faults" -ne 0 ]; then
    echo "$faults call(s) or include(s) up the layers" >&2
    exit 1
fi
echo "layers: $objects object files, no include and no call up the layers"
