// Standard MIDI files read as much as can be read, and written out clean.

#include "MidiBuilder.h"
#include "media/midi/StandardMidiFile.h"

#include <QDir>
#include <QTest>

#include <fluidsynth.h>

#include <array>

namespace {

MediaResult<MidiPiece> read(const QByteArray& file) {
  return readStandardMidi(std::as_bytes(std::span<const char>(file.constData(), std::size_t(file.size()))));
}

// A C-major scale of eight quarter notes: the first with its status byte,
// the rest in running status (a note-on of velocity 0 ends each note).
QByteArray cMajorScale() {
  QByteArray events;
  for (const int key : {60, 62, 64, 65, 67, 69, 71, 72}) {
    events += events.isEmpty() ? bytes({0x00, 0x90, key, 0x40}) : bytes({0x00, key, 0x40});
    events += bytes({0x60, key, 0x00});
  }
  return events;
}

// `count` notes struck at once, in running status after the first.
QByteArray chord(int count) {
  QByteArray events = bytes({0x00, 0x90, 0x30, 0x40});
  for (int i = 1; i < count; ++i) events += bytes({0x00, 0x30 + i % 64, 0x40});
  return events;
}

// `count` events a tick apart: notes struck and ended in turn.
QByteArray eventsTickByTick(int count) {
  QByteArray events = bytes({0x01, 0x90, 0x40, 0x40});
  for (int i = 1; i < count; ++i) events += bytes({0x01, 0x40, i % 2 == 0 ? 0x40 : 0x00});
  return events;
}

QByteArray oneTrack(const QByteArray& events) {
  return midiHeader(0, 1, 96) + midiTrack(events + bytes({0x00, 0xFF, 0x2F, 0x00}));
}

// Plays the clean file through FluidSynth's own MIDI player, rendering as
// fast as it can, and counts the notes it sends to the synthesizer.
int notesFluidSynthPlays(const std::vector<std::byte>& cleanFile) {
  for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level) fluid_set_log_function(level, nullptr, nullptr);
  fluid_settings_t* settings = new_fluid_settings();
  fluid_settings_setstr(settings, "player.timing-source", "sample");
  fluid_synth_t* synth = new_fluid_synth(settings);
  fluid_player_t* player = new_fluid_player(synth);
  int notes = 0;
  fluid_player_set_playback_callback(
      player,
      [](void* count, fluid_midi_event_t* event) {
        if (fluid_midi_event_get_type(event) == 0x90 && fluid_midi_event_get_velocity(event) > 0) {
          ++*static_cast<int*>(count);
        }
        return FLUID_OK;
      },
      &notes);
  fluid_player_add_mem(player, cleanFile.data(), cleanFile.size());
  fluid_player_play(player);
  std::array<float, 2 * 4096> buffer{};
  for (int block = 0; block < 1000 && fluid_player_get_status(player) == FLUID_PLAYER_PLAYING; ++block) {
    fluid_synth_write_float(synth, 4096, buffer.data(), 0, 2, buffer.data(), 1, 2);
  }
  delete_fluid_player(player);
  delete_fluid_synth(synth);
  delete_fluid_settings(settings);
  return notes;
}

}  // namespace

class StandardMidiTest : public QObject {
  Q_OBJECT

 private slots:
  void readsWhatCanBeRead_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("lengthTicks");  // -1: an error
    QTest::addColumn<int>("notes");
    const QByteArray twoNotes = bytes({0x00, 0x90, 0x40, 0x40, 0x60, 0x80, 0x40, 0x00,  //
                                       0x00, 0x90, 0x41, 0x40, 0x60, 0x41, 0x00,        // running status
                                       0x00, 0xFF, 0x2F, 0x00});
    QTest::newRow("plain, running status") << midiHeader(0, 1, 96) + midiTrack(twoNotes) << 192 << 2;
    QTest::newRow("track cut short keeps its notes")
        << midiHeader(0, 1, 96) + midiTrack(twoNotes.left(13), 19) << 96 << 2;
    QTest::newRow("unknown chunk skipped")
        << midiHeader(0, 1, 96) + QByteArray("Junk") + bigEndian(3, 4) + "abc" + midiTrack(twoNotes) << 192 << 2;
    QTest::newRow("more tracks than the header says")
        << midiHeader(0, 1, 96) + midiTrack(twoNotes) + midiTrack(twoNotes) << 192 << 4;
    QTest::newRow("meta event inside a running-status run")
        << midiHeader(0, 1, 96) + midiTrack(bytes({0x00, 0x90, 0x40, 0x40, 0x00, 0xFF, 0x01, 0x01, 0x41, 0x60, 0x40,
                                                   0x00, 0x00, 0xFF, 0x2F, 0x00}))
        << 96 << 1;
    QTest::newRow("no MThd") << QByteArray("RIFF....") << -1 << 0;
    QTest::newRow("empty") << QByteArray() << -1 << 0;
    QTest::newRow("SMPTE time division") << midiHeader(0, 1, 0xE760) + midiTrack(twoNotes) << -1 << 0;
    QTest::newRow("lasts no time") << midiHeader(0, 1, 96) + midiTrack(bytes({0x00, 0xFF, 0x2F, 0x00})) << -1 << 0;
    QTest::newRow("five-byte delta") << midiHeader(0, 1, 96) + midiTrack(bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x7F})) << -1
                                     << 0;
    QTest::newRow("track length beyond 4 GB claimed")
        << midiHeader(1, 1, 96) + midiTrack(twoNotes, int(0xFFFFFFF0)) << 192 << 2;
    // The closing rest is part of the piece, in the clean file as well.
    QTest::newRow("End of Track after a rest")
        << midiHeader(0, 1, 96) + midiTrack(twoNotes.chopped(4) + bytes({0x60, 0xFF, 0x2F, 0x00})) << 288 << 2;
    QTest::newRow("rests before End of Track in two tracks")
        << midiHeader(1, 2, 96) + midiTrack(twoNotes.chopped(4) + bytes({0x81, 0x40, 0xFF, 0x2F, 0x00})) +
               midiTrack(bytes({0x83, 0x00, 0xFF, 0x2F, 0x00}))
        << 384 << 2;
    // Left-out events hand their deltas on; two of 2^27 ticks add up past
    // what four bytes hold. The piece ends at the longest a delta can reach.
    QTest::newRow("left-out deltas past four bytes")
        << midiHeader(0, 1, 96) +
               midiTrack(twoNotes.chopped(4) + bytes({0xC0, 0x80, 0x80, 0x00, 0xF0, 0x01, 0xF7,  //
                                                      0xC0, 0x80, 0x80, 0x00, 0xF0, 0x01, 0xF7,  //
                                                      0x00, 0x90, 0x45, 0x40, 0x00, 0xFF, 0x2F, 0x00}))
        << 192 + (1 << 27) << 2;
    // The player's work is bounded: beyond the limits the piece stops with
    // what it has. A first note gives the piece a length.
    const QByteArray firstNote = bytes({0x00, 0x90, 0x40, 0x40, 0x60, 0x40, 0x00});
    const int perTick = int(kMaxMidiEventsPerTick);
    QTest::newRow("more notes at one tick than the limit")
        << oneTrack(firstNote + chord(perTick + 500)) << 96 << perTick;  // the note's end shares the tick
    QTest::newRow("the limit at one tick over two tracks")
        << midiHeader(1, 2, 96) + midiTrack(firstNote + chord(perTick / 2)) +
               midiTrack(bytes({0x60}) + chord(perTick).mid(1))
        << 96 << perTick;
    QTest::newRow("more events in all than the limit")
        << oneTrack(eventsTickByTick(int(kMaxMidiEvents) + 10)) << int(kMaxMidiEvents) << int(kMaxMidiEvents) / 2;
  }

  void readsWhatCanBeRead() {
    QFETCH(QByteArray, file);
    QFETCH(int, lengthTicks);
    QFETCH(int, notes);
    const auto piece = read(file);
    if (lengthTicks < 0) {
      QVERIFY(!piece.ok());
      return;
    }
    QVERIFY2(piece.ok(), piece.ok() ? "" : piece.error().message.c_str());
    QCOMPARE(int(piece->lengthTicks), lengthTicks);
    QCOMPARE(piece->noteCount, notes);
    // The clean file reads back to the same piece, and stays the same.
    const QByteArray clean(reinterpret_cast<const char*>(piece->cleanFile.data()), qsizetype(piece->cleanFile.size()));
    const auto again = read(clean);
    QVERIFY(again.ok());
    QCOMPARE(again->lengthTicks, piece->lengthTicks);
    QCOMPARE(again->noteCount, piece->noteCount);
    QVERIFY(again->cleanFile == piece->cleanFile);
  }

  // System common and real-time bytes have no place in a file, but a tolerant
  // reader passes over them, with the data bytes their status defines, and
  // plays the notes that follow.
  void strayStatusBytesAreSkipped_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("notes");
    const QByteArray scale = cMajorScale();
    QByteArray all;
    const std::vector<QByteArray> strays = {bytes({0xF1, 0x00}), bytes({0xF2, 0x00, 0x00}),
                                            bytes({0xF3, 0x00}), bytes({0xF4}),
                                            bytes({0xF5}),       bytes({0xF6}),
                                            bytes({0xF8}),       bytes({0xF9}),
                                            bytes({0xFA}),       bytes({0xFB}),
                                            bytes({0xFC}),       bytes({0xFD}),
                                            bytes({0xFE})};
    for (const QByteArray& stray : strays) {
      QTest::addRow("%02X", std::uint8_t(stray[0])) << oneTrack(char(0x00) + stray + scale) << 8;
      all += char(0x00) + stray;
    }
    QTest::newRow("all of them") << oneTrack(all + scale) << 8;
    // Running status goes on across the stray byte.
    QTest::newRow("inside a running-status run")
        << oneTrack(scale.left(7) + bytes({0x00, 0xF8, 0x00, 0xF2, 0x10, 0x20}) + scale.mid(7)) << 8;
    // A data byte missing, so that a status byte stands in its place: the
    // reader stops at the fault and keeps what came before.
    QTest::newRow("F2 short of a data byte")
        << oneTrack(scale.left(7) + bytes({0x00, 0xF2, 0x00, 0x90, 0x3E, 0x40, 0x60, 0x3E, 0x00})) << 1;
  }

  void strayStatusBytesAreSkipped() {
    QFETCH(QByteArray, file);
    QFETCH(int, notes);
    const auto piece = read(file);
    QVERIFY2(piece.ok(), piece.ok() ? "" : piece.error().message.c_str());
    QCOMPARE(piece->noteCount, notes);
    QCOMPARE(notesFluidSynthPlays(piece->cleanFile), notes);
  }

  void corpusFiles() {
    const QDir folder(QStringLiteral(OLIO_CORPUS_DIR "/midi"));
    if (!folder.exists()) QSKIP("no MIDI corpus beside the repository (../shared/corpus/midi)");
    int readable = 0;
    for (const QFileInfo& entry : folder.entryInfoList({"*.mid"}, QDir::Files)) {
      QFile file(entry.filePath());
      QVERIFY(file.open(QIODevice::ReadOnly));
      const auto piece = read(file.readAll());
      const bool smpte = entry.fileName().contains("SMTPE");
      QVERIFY2(piece.ok() != smpte, qPrintable(entry.fileName()));
      if (piece.ok()) {
        ++readable;
        QVERIFY2(piece->noteCount > 0, qPrintable(entry.fileName()));
      }
    }
    QCOMPARE(readable, 14);
  }
};

QTEST_MAIN(StandardMidiTest)
#include "tst_standard_midi.moc"
