// The anthem file the build makes from assets/anthem/italia.notes, and the
// note-list compiler that makes it: the file is a well-formed format-1 MIDI
// file of about a minute, bad note lists stop the build with the line at
// fault, and the same list always gives the same bytes.

#include "media/MediaResult.h"
#include "media/bytes/ByteReader.h"
#include "media/midi/StandardMidiFile.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace {

const QString kAnthemFile = QStringLiteral(OLIO_ANTHEM_FILE);
const QString kCompiler = QStringLiteral(OLIO_MIDI_COMPILER);
const QString kAnthemNotes = QStringLiteral(OLIO_ANTHEM_NOTES);

// ---- Reading a Standard MIDI File ----------------------------------------

struct TempoChange {
  std::int64_t tick;
  std::uint32_t microsecondsPerQuarter;
};

struct Track {
  std::int64_t endTick = 0;
  int noteOns = 0;
  std::vector<TempoChange> tempos;
};

struct MidiFile {
  int format = 0;
  int division = 0;
  std::vector<Track> tracks;
};

// A meta event: only end-of-track and tempo matter here.
std::optional<MediaError> readMeta(ByteReader& in, Track& track, bool& ended) {
  const std::uint8_t type = in.u8();
  const auto length = in.variableLength();
  if (!length || *length > in.remaining()) return MediaError{"meta event past the track's end"};
  ByteReader data = in.sub(*length);
  if (type == 0x51 && *length == 3) track.tempos.push_back({track.endTick, data.u24be()});
  ended = type == 0x2F;
  return std::nullopt;
}

// A channel message, with or without its status byte (running status).
std::optional<MediaError> readChannelMessage(ByteReader& in, std::uint8_t status, std::uint8_t& runningStatus,
                                             Track& track) {
  const bool running = status < 0x80;
  if (running && runningStatus == 0) return MediaError{"running status with no status before it"};
  if (!running) runningStatus = status;
  const std::uint8_t kind = runningStatus & 0xF0;
  const std::uint8_t first = running ? status : in.u8();
  const std::uint8_t second = kind == 0xC0 || kind == 0xD0 ? 0 : in.u8();
  if (!in.ok() || ((first | second) & 0x80) != 0) return MediaError{"channel message cut short"};
  if (kind == 0x90 && second > 0) ++track.noteOns;
  return std::nullopt;
}

// One track's events, which must end with end-of-track exactly at the chunk's end.
MediaResult<Track> readTrack(ByteReader in) {
  Track track;
  std::uint8_t runningStatus = 0;
  while (!in.atEnd()) {
    const auto delta = in.variableLength();
    if (!delta) return MediaError{"delta time cut short or longer than four bytes"};
    track.endTick += *delta;
    const std::uint8_t status = in.u8();
    if (status == 0xFF) {
      bool ended = false;
      if (auto error = readMeta(in, track, ended)) return *error;
      if (ended) return in.atEnd() ? MediaResult<Track>(track) : MediaError{"events after end-of-track"};
    } else if (status == 0xF0 || status == 0xF7) {
      const auto length = in.variableLength();
      if (!length || *length > in.remaining()) return MediaError{"system exclusive past the track's end"};
      in.skip(*length);
    } else if (status > 0xF0) {
      return MediaError{"a status byte a file may not hold"};
    } else if (auto error = readChannelMessage(in, status, runningStatus, track)) {
      return *error;
    }
  }
  return MediaError{"no end-of-track event"};
}

MediaResult<MidiFile> readMidiFile(const QByteArray& bytes) {
  ByteReader in(std::as_bytes(std::span(bytes.constData(), static_cast<std::size_t>(bytes.size()))));
  MidiFile file;
  const std::uint32_t tag = in.u32be();
  const std::uint32_t headerLength = in.u32be();
  file.format = static_cast<int>(in.u16be());
  const std::uint32_t trackCount = in.u16be();
  file.division = static_cast<int>(in.u16be());
  if (!in.ok() || tag != 0x4D546864 || headerLength != 6) return MediaError{"no MThd header of six bytes"};
  for (std::uint32_t i = 0; i < trackCount; ++i) {
    const std::uint32_t chunkTag = in.u32be();
    const std::uint32_t length = in.u32be();
    if (!in.ok() || chunkTag != 0x4D54726B || length > in.remaining()) {
      return MediaError{"track " + std::to_string(i) + ": no MTrk chunk within the file"};
    }
    auto track = readTrack(in.sub(length));
    if (!track) return MediaError{"track " + std::to_string(i) + ": " + track.error().message};
    file.tracks.push_back(track.value());
  }
  if (!in.atEnd()) return MediaError{"bytes after the last track"};
  return file;
}

// Seconds from the start to `tick`, following the conductor track's tempo changes.
double secondsAt(std::int64_t tick, const MidiFile& file) {
  double seconds = 0;
  std::int64_t from = 0;
  double microsecondsPerQuarter = 500000;  // 120 quarters per minute until told otherwise
  for (const TempoChange& change : file.tracks.front().tempos) {
    if (change.tick >= tick) break;
    seconds += static_cast<double>(change.tick - from) * microsecondsPerQuarter / 1e6 / file.division;
    from = change.tick;
    microsecondsPerQuarter = change.microsecondsPerQuarter;
  }
  return seconds + static_cast<double>(tick - from) * microsecondsPerQuarter / 1e6 / file.division;
}

// ---- Running the compiler ------------------------------------------------

struct Run {
  int exitCode = -1;
  QString errors;
};

Run compile(const QString& input, const QString& output) {
  QProcess process;
  process.start(kCompiler, {input, output});
  if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) return {};
  return {process.exitCode(), QString::fromUtf8(process.readAllStandardError())};
}

QByteArray readAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeText(const QString& path, const QByteArray& text) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

}  // namespace

class AnthemFileTest : public QObject {
  Q_OBJECT

 private slots:
  void builtFileIsAWellFormedFormatOneFile() {
    const QByteArray bytes = readAll(kAnthemFile);
    QVERIFY2(!bytes.isEmpty(), qPrintable(kAnthemFile + " is missing: build the anthem_file target"));
    const auto file = readMidiFile(bytes);
    QVERIFY2(file.ok(), file.ok() ? "" : file.error().message.c_str());
    QCOMPARE(file->format, 1);
    QVERIFY(file->division > 0 && file->division < 0x8000);  // ticks per quarter, not SMPTE frames
    QVERIFY2(file->tracks.size() >= 3, "a conductor track and at least melody and accompaniment");
    QVERIFY2(!file->tracks.front().tempos.empty(), "the conductor track sets the tempo");
    QCOMPARE(file->tracks.front().noteOns, 0);
    for (std::size_t i = 1; i < file->tracks.size(); ++i) {
      QVERIFY2(file->tracks[i].noteOns > 0, qPrintable(QString("track %1 plays no notes").arg(i)));
      // One length for every track: the player loops when the position reaches the piece's length.
      QCOMPARE(file->tracks[i].endTick, file->tracks.front().endTick);
    }
  }

  void builtFilePlaysForAboutAMinute() {
    const auto file = readMidiFile(readAll(kAnthemFile));
    QVERIFY2(file.ok(), file.ok() ? "" : file.error().message.c_str());
    const double seconds = secondsAt(file->tracks.front().endTick, file.value());
    QVERIFY2(seconds >= 45 && seconds <= 120, qPrintable(QString("plays for %1 s").arg(seconds)));
  }

  // The player is handed the clean file, not this one: it must end where the
  // piece ends, its closing rest included, or the player ends early and the
  // loop waits on the player's grace period instead of the piece.
  void cleanFileLastsAsLongAsThePiece() {
    const QByteArray bytes = readAll(kAnthemFile);
    const auto file = readMidiFile(bytes);
    QVERIFY2(file.ok(), file.ok() ? "" : file.error().message.c_str());
    const auto piece = readStandardMidi(std::as_bytes(std::span(bytes.constData(), std::size_t(bytes.size()))));
    QVERIFY2(piece.ok(), piece.ok() ? "" : piece.error().message.c_str());
    QCOMPARE(std::int64_t{piece->lengthTicks}, file->tracks.front().endTick);
    QCOMPARE(piece->noteCount, [&] {
      int notes = 0;
      for (const Track& track : file->tracks) notes += track.noteOns;
      return notes;
    }());
    const QByteArray cleanBytes(reinterpret_cast<const char*>(piece->cleanFile.data()),
                                qsizetype(piece->cleanFile.size()));
    const auto clean = readMidiFile(cleanBytes);
    QVERIFY2(clean.ok(), clean.ok() ? "" : clean.error().message.c_str());
    QCOMPARE(clean->tracks.size(), file->tracks.size());
    for (std::size_t i = 0; i < clean->tracks.size(); ++i) {
      QCOMPARE(clean->tracks[i].endTick, file->tracks[i].endTick);
    }
  }

  void compilerRejectsBadNoteList_data() {
    QTest::addColumn<QByteArray>("body");  // follows a two-line header: time 4/4, voice m
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("message");
    QTest::newRow("unknown pitch") << QByteArray("[m]\nC4 1/2 H4 1/2 |\n") << 4 << "unknown pitch 'H4'";
    QTest::newRow("bar short of the time signature")
        << QByteArray("[m]\nC4 1/1 |\nC4 1/4 D4 1/4 E4 1/4 |\n") << 5 << "bar 2 of voice 'm' is 1/4 short";
    QTest::newRow("bar longer than the time signature")
        << QByteArray("[m]\nC4 1/2 D4 1/2 E4 1/16 |\n") << 4 << "1/16 longer than a 4/4 bar";
    QTest::newRow("duration that is no fraction") << QByteArray("[m]\nC4 quarter |\n") << 4 << "not a duration";
    QTest::newRow("duration of a zero denominator") << QByteArray("[m]\nC4 1/0 |\n") << 4 << "not a duration";
    QTest::newRow("duration of no whole tick") << QByteArray("[m]\nC4 1/7 x7 |\n") << 4 << "whole number of ticks";
    QTest::newRow("tie to another pitch") << QByteArray("[m]\nC4 1/2 ~ D4 1/2 |\n") << 4 << "tie";
    QTest::newRow("block of an undeclared voice") << QByteArray("[tenor]\nC4 1/1 |\n") << 3 << "unknown voice";
    QTest::newRow("last bar left open") << QByteArray("[m]\nC4 1/1 |\nC4 1/2\n") << 5 << "middle of bar 2";
  }

  void compilerRejectsBadNoteList() {
    QFETCH(QByteArray, body);
    QFETCH(int, line);
    QFETCH(QString, message);
    QTemporaryDir folder;
    const QString input = folder.filePath("bad.notes");
    const QString output = folder.filePath("bad.mid");
    QVERIFY(writeText(input, "time 4/4\nvoice m channel 1 program 1\n" + body));
    const Run run = compile(input, output);
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.errors.contains(QString("bad.notes:%1: ").arg(line)), qPrintable(run.errors));
    QVERIFY2(run.errors.contains(message), qPrintable(run.errors));
    QVERIFY2(!QFile::exists(output), "a failed compile leaves no output behind");
  }

  void compilerWritesTheExpectedBytes() {
    // Two half notes of C4 at 96 ticks a quarter: a two-byte delta time, and
    // the first note's end before the second's start at the same tick.
    QTemporaryDir folder;
    QVERIFY(writeText(folder.filePath("two.notes"),
                      "tempo 120\nticks 96\nvoice v channel 2 program 1\n[v]\nC4 1/2 C4 1/2 |\n"));
    QCOMPARE(compile(folder.filePath("two.notes"), folder.filePath("two.mid")).exitCode, 0);
    const QByteArray expected = QByteArray::fromHex(
        "4d546864 00000006 0001 0002 0060"  // MThd: format 1, two tracks, 96 ticks a quarter
        "4d54726b 00000014"                 // conductor track, 20 bytes
        "00 ff5804 04021808"                // time signature 4/4
        "00 ff5103 07a120"                  // tempo: 500000 microseconds a quarter
        "8300 ff2f00"                       // end of track at tick 384
        "4d54726b 00000026"                 // voice track, 38 bytes
        "00 ff0301 76"                      // track name "v"
        "00 b10764 00 b10a40 00 c100"       // channel 2: volume 100, pan centre, program 1
        "00 913c55 8140 813c40"             // C4 on (mf), off at tick 192
        "00 913c55 8140 813c40"             // C4 again, off at tick 384
        "00 ff2f00");                       // end of track
    QCOMPARE(readAll(folder.filePath("two.mid")).toHex(), expected.toHex());
  }

  void compilerGivesIdenticalBytesEveryRun() {
    QTemporaryDir folder;
    QCOMPARE(compile(kAnthemNotes, folder.filePath("first.mid")).exitCode, 0);
    QCOMPARE(compile(kAnthemNotes, folder.filePath("second.mid")).exitCode, 0);
    const QByteArray first = readAll(folder.filePath("first.mid"));
    QVERIFY(!first.isEmpty());
    QVERIFY(first == readAll(folder.filePath("second.mid")));
  }
};

QTEST_GUILESS_MAIN(AnthemFileTest)
#include "tst_anthem_file.moc"
