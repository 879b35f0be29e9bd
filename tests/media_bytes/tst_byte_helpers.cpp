// The byte reader and writer in the forms MIDI uses: big-endian numbers and
// variable-length quantities, each case as the bytes a file holds. A read that
// runs short or a quantity longer than four bytes gives an error, never a value.

#include "media/bytes/ByteReader.h"
#include "media/bytes/ByteWriter.h"
#include "tests/support/ByteList.h"

#include <QTest>

#include <cstdint>
#include <optional>

namespace {

// Checks ByteWriter and ByteReader against fixed byte lists: a valid value is written and compared
// with the expected bytes, then those same bytes are read back, so a mistake shared by both sides
// cannot cancel out. The two width helpers let a data row choose the call by its byte count, with
// widths other than 2 and 3 taken as 4. The refusal tests look at the state left behind as well as
// the result: whether the reader still reports ok, and what the writer holds.
std::uint32_t readBigEndian(ByteReader& in, int width) {
  switch (width) {
    case 2: return in.u16be();
    case 3: return in.u24be();
    default: return in.u32be();
  }
}

void writeBigEndian(ByteWriter& out, int width, std::uint32_t value) {
  switch (width) {
    case 2: out.u16be(static_cast<std::uint16_t>(value)); break;
    case 3: out.u24be(value); break;
    default: out.u32be(value);
  }
}

}  // namespace

class ByteHelpersTest : public QObject {
  Q_OBJECT

 private slots:
  void bigEndianNumbers_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<std::uint32_t>("value");
    QTest::addColumn<Bytes>("file");
    QTest::newRow("16-bit") << 2 << std::uint32_t{0x1234} << bytesOf({0x12, 0x34});
    QTest::newRow("16-bit, high bit") << 2 << std::uint32_t{0xFF01} << bytesOf({0xFF, 0x01});
    // 60,000,000 microseconds a minute / 500,000 a quarter note = 120. The bytes add up as 7 x
    // 65,536 + 161 x 256 + 32 = 500,000.
    QTest::newRow("24-bit tempo, 120 a minute") << 3 << std::uint32_t{500'000} << bytesOf({0x07, 0xA1, 0x20});
    QTest::newRow("32-bit chunk length") << 4 << std::uint32_t{6} << bytesOf({0x00, 0x00, 0x00, 0x06});
    QTest::newRow("32-bit, every byte") << 4 << std::uint32_t{0xFEDCBA98} << bytesOf({0xFE, 0xDC, 0xBA, 0x98});
  }

  void bigEndianNumbers() {
    QFETCH(int, width);
    QFETCH(std::uint32_t, value);
    QFETCH(Bytes, file);
    ByteWriter out;
    writeBigEndian(out, width, value);
    QCOMPARE(out.data(), file);
    ByteReader in(file);
    QCOMPARE(readBigEndian(in, width), value);
    QVERIFY(in.ok());
    QVERIFY(in.atEnd());
  }

  void bigEndianShortRead_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<Bytes>("file");
    QTest::newRow("16-bit from one byte") << 2 << bytesOf({0x12});
    QTest::newRow("24-bit from two bytes") << 3 << bytesOf({0x07, 0xA1});
    QTest::newRow("32-bit from three bytes") << 4 << bytesOf({0x00, 0x00, 0x06});
    QTest::newRow("32-bit from nothing") << 4 << Bytes{};
  }

  void bigEndianShortRead() {
    QFETCH(int, width);
    QFETCH(Bytes, file);
    ByteReader in(file);
    // A short read gives 0, which a file may also hold, so only ok() tells the two apart.
    QCOMPARE(readBigEndian(in, width), std::uint32_t{0});
    QVERIFY(!in.ok());
    QCOMPARE(in.position(), std::size_t{0});  // nothing taken
  }

  void variableLengthQuantities_data() {
    QTest::addColumn<std::uint32_t>("value");
    QTest::addColumn<Bytes>("file");
    QTest::newRow("0") << std::uint32_t{0} << bytesOf({0x00});
    QTest::newRow("0x7F, the most in one byte") << std::uint32_t{0x7F} << bytesOf({0x7F});
    // Each byte carries 7 bits, the highest group first, and its top bit says that another byte
    // follows: 0x80 is 1 x 128 + 0, so 0x81 and then 0x00.
    QTest::newRow("0x80, the least in two") << std::uint32_t{0x80} << bytesOf({0x81, 0x00});
    QTest::newRow("0x3FFF, the most in two") << std::uint32_t{0x3FFF} << bytesOf({0xFF, 0x7F});
    QTest::newRow("0x4000, the least in three") << std::uint32_t{0x4000} << bytesOf({0x81, 0x80, 0x00});
    QTest::newRow("0x200000, the least in four") << std::uint32_t{0x200000} << bytesOf({0x81, 0x80, 0x80, 0x00});
    QTest::newRow("0x0FFFFFFF, the most") << std::uint32_t{0x0FFFFFFF} << bytesOf({0xFF, 0xFF, 0xFF, 0x7F});
  }

  void variableLengthQuantities() {
    QFETCH(std::uint32_t, value);
    QFETCH(Bytes, file);
    ByteWriter out;
    QVERIFY(out.variableLength(value));
    QCOMPARE(out.data(), file);
    ByteReader in(file);
    const std::optional<std::uint32_t> read = in.variableLength();
    QVERIFY(read.has_value());
    QCOMPARE(*read, value);
    QVERIFY(in.ok());
    QVERIFY(in.atEnd());
  }

  void variableLengthStopsAtItsLastByte() {
    const Bytes file = bytesOf({0x81, 0x00, 0x7F});
    ByteReader in(file);
    const std::optional<std::uint32_t> read = in.variableLength();
    QVERIFY(read.has_value());
    // 0x81 0x00 is the whole quantity, 1 x 128 + 0; the 0x7F after it must be left for the next
    // read.
    QCOMPARE(*read, std::uint32_t{0x80});
    QCOMPARE(in.u8(), std::uint8_t{0x7F});
    QVERIFY(in.ok());
  }

  void variableLengthRefused_data() {
    QTest::addColumn<Bytes>("file");
    QTest::newRow("five bytes") << bytesOf({0x81, 0x80, 0x80, 0x80, 0x00});
    // Five groups of 7 bits make 35, more than the 32-bit result can hold, so a fifth byte must be
    // refused rather than shifted in.
    QTest::newRow("five bytes, the most a fifth could add") << bytesOf({0xFF, 0xFF, 0xFF, 0xFF, 0x7F});
    QTest::newRow("four bytes, all marked to go on") << bytesOf({0x80, 0x80, 0x80, 0x80});
    QTest::newRow("cut short after one") << bytesOf({0x81});
    QTest::newRow("cut short after three") << bytesOf({0xFF, 0xFF, 0xFF});
    QTest::newRow("nothing") << Bytes{};
  }

  void variableLengthRefused() {
    QFETCH(Bytes, file);
    ByteReader in(file);
    QVERIFY(!in.variableLength().has_value());
    QVERIFY(!in.ok());
    QCOMPARE(in.u8(), std::uint8_t{0});  // a failed reader reads nothing more
  }

  void writerRefusesWhatFourBytesCannotHold_data() {
    QTest::addColumn<std::uint32_t>("value");
    // The first value out of range: four bytes carry 4 x 7 = 28 bits, and this one needs a 29th.
    QTest::newRow("0x10000000") << std::uint32_t{0x10000000};
    QTest::newRow("0xFFFFFFFF") << std::uint32_t{0xFFFFFFFF};
  }

  void writerRefusesWhatFourBytesCannotHold() {
    QFETCH(std::uint32_t, value);
    ByteWriter out;
    // A byte written beforehand shows that a refusal keeps the earlier output and appends no part
    // of the quantity.
    out.u8(0x2A);
    QVERIFY(!out.variableLength(value));
    QCOMPARE(out.data(), bytesOf({0x2A}));
  }
};

QTEST_MAIN(ByteHelpersTest)
#include "tst_byte_helpers.moc"
