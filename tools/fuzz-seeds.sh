# Sourced by tools/fuzz.sh and tools/fuzz-speed.sh.
# The corpus folders (of ../shared/corpus) whose files seed each fuzz target:
# the files of its own kind only, since bigger inputs only slow every mutation.
seed_folders() {
  case "$1" in
    fuzz_wmf) echo wmf ;;
    fuzz_emf) echo emf ;;
    fuzz_items) echo wmf emf ;;
    fuzz_midi) echo midi ;;
  esac
}
