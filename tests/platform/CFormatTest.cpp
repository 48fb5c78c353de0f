#include "platform/CFormat.h"

#include "platform/Text.h"

#include <QFile>
#include <bit>
#include <cmath>
#include <limits>
#include <QProcess>
#include <QTemporaryDir>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace platform;

namespace {

// Runs each test under a German locale, whose decimal separator is a comma, compiled into a
// temporary folder so that the machine needs no generated locales of its own.
class CFormatTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        localeDir_ = std::make_unique<QTemporaryDir>();
        const QString target = localeDir_->path() + QStringLiteral("/de_DE.UTF-8");
        QProcess localedef;
        localedef.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        localedef.start(QStringLiteral("localedef"), {"-i", "de_DE", "-f", "UTF-8", target});
        localedef.waitForFinished(-1);
    }

    static void TearDownTestSuite() { localeDir_.reset(); }

    void SetUp() override
    {
        previous_ = std::setlocale(LC_ALL, nullptr);
        setenv("LOCPATH", localeDir_->path().toLocal8Bit().constData(), 1);
        if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
            GTEST_SKIP() << "could not compile the de_DE locale with localedef (package locales missing?)";
        // Proves that the comma locale is really in effect, so no test below passes vacuously.
        ASSERT_EQ(PlainFormat(1.5), "1,5");
    }

    void TearDown() override
    {
        std::setlocale(LC_ALL, previous_.c_str());
        unsetenv("LOCPATH");
    }

    static std::string PlainFormat(double value)
    {
        char text[32];
        std::snprintf(text, sizeof text, "%.1f", value);
        return text;
    }

    // The temporary folder's path is plain ASCII; the name may be in any script (UTF-8).
    std::string TempFile(const std::string& name) const
    {
        return files_.path().toStdString() + "/" + name;
    }

    static std::string ReadAll(const std::string& name)
    {
        QFile f(QString::fromStdString(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string("<unreadable>");
    }

    static std::unique_ptr<QTemporaryDir> localeDir_;
    std::string previous_;
    QTemporaryDir files_;
};

std::unique_ptr<QTemporaryDir> CFormatTest::localeDir_;

TEST_F(CFormatTest, FormatsWithDecimalPoint)
{
    EXPECT_EQ(CFormat("%e", 1.5), "1.500000e+00");
    EXPECT_EQ(CFormat("%f", 2.5), "2.500000");
    EXPECT_EQ(CFormat("%0.5f %0.3f %d\n", 1.25, -0.5, 7), "1.25000 -0.500 7\n");
    EXPECT_EQ(CFormat("%s", std::string(300, 'x').c_str()), std::string(300, 'x'));
    // The thread's own locale is back after the call.
    EXPECT_EQ(PlainFormat(1.5), "1,5");
}

// The shortest text that reads back as the same float, with a decimal point under a comma
// locale: fixed or scientific, whichever is shorter.
TEST_F(CFormatTest, ShortestFloatReadsBackAsTheSameFloat)
{
    struct Caso {
        float valor;
        const char* texto;
    };
    const Caso casos[] = {
        {101325.5f, "101325.5"},      {101325.49219f, "101325.49"},  {std::nextafter(2.5e7f, 3e7f), "25000002"},
        {1e-12f, "1e-12"},            {-0.0015625f, "-0.0015625"},   {std::numeric_limits<float>::max(), "3.4028235e+38"},
        {1234.5678f, "1234.5677"},    {1e6f, "1e+06"},               {0.1f, "0.1"},
        {-0.0f, "-0"},                {std::numeric_limits<float>::denorm_min(), "1e-45"},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(ShortestFloat(c.valor), c.texto);
        EXPECT_EQ(std::bit_cast<std::uint32_t>(strtof_l(c.texto, nullptr, CLocale())), std::bit_cast<std::uint32_t>(c.valor))
            << c.texto;
    }
}

TEST_F(CFormatTest, ScansWithDecimalPoint)
{
    double value = 0;
    EXPECT_EQ(CScan("2.5", "%lf", &value), 1);
    EXPECT_EQ(value, 2.5);
    // As C reads it: the number stops at the comma.
    int consumed = 0;
    EXPECT_EQ(CScan("2,5", "%lf%n", &value, &consumed), 1);
    EXPECT_EQ(value, 2.0);
    EXPECT_EQ(consumed, 1);
    // The plain C call under the same locale reads the comma, which is why CScan exists.
    ASSERT_EQ(std::sscanf("2,5", "%lf", &value), 1);
    EXPECT_EQ(value, 2.5);
}

TEST_F(CFormatTest, DisplayConversionsIgnoreTheProcessLocale)
{
    ASSERT_EQ(DecimalSeparator(), '.');
    EXPECT_EQ(FormatFloat("0.00", 1234.5), "1234.50");
    EXPECT_EQ(FloatToStr(0.1), "0.1");
    EXPECT_EQ(StrToFloat("2.5"), 2.5L);
}

TEST_F(CFormatTest, FileRoundTripUsesDecimalPoint)
{
    // The name is the file system's bytes, whatever script it is written in.
    const std::string name = TempFile("\xD0\xBC\xD0\xB0\xD0\xBF\xD0\xB0 a\xC3\xB1o.cmp");  // "мапа año.cmp"
    const float small = 0.1f;
    {
        CFile out;
        ASSERT_TRUE(out.Open(name, "wt"));
        EXPECT_GT(out.Printf("%0.5f %0.3f ", 1.01325, 25.0), 0);
        EXPECT_GT(out.Printf("%e %e\n%d\n", static_cast<double>(small), -2.25e-7, 42), 0);
        EXPECT_TRUE(out.Close());
    }
    EXPECT_TRUE(QFile::exists(QString::fromStdString(name)));
    EXPECT_EQ(ReadAll(name), "1.01325 25.000 1.000000e-01 -2.250000e-07\n42\n");

    CFile in;
    ASSERT_TRUE(in.Open(name, "rt"));
    float pressure = 0, temperature = 0, back = 0;
    double tiny = 0;
    int count = 0;
    EXPECT_EQ(in.Scanf("%f %f %f %lf %d", &pressure, &temperature, &back, &tiny, &count), 5);
    EXPECT_EQ(pressure, 1.01325f);
    EXPECT_EQ(temperature, 25.0f);
    EXPECT_EQ(back, small);
    EXPECT_EQ(tiny, -2.25e-7);
    EXPECT_EQ(count, 42);
    EXPECT_FALSE(in.Eof());
    EXPECT_EQ(in.Scanf("%d", &count), EOF);
    EXPECT_TRUE(in.Eof());
}

TEST_F(CFormatTest, ReadLineAcceptsLfAndCrLf)
{
    const std::string name = TempFile("lines.txt");
    {
        QFile f(QString::fromStdString(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("one\r\ntwo\nthree 3,5\r\n\r\nlast");
    }
    CFile in;
    std::string line;
    EXPECT_FALSE(in.ReadLine(line)); // not open yet
    ASSERT_TRUE(in.Open(name, "r"));
    std::vector<std::string> lines;
    while (in.ReadLine(line))
        lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>{"one", "two", "three 3,5", "", "last"}));
    EXPECT_TRUE(in.Eof());
    EXPECT_FALSE(CFile().Open(TempFile("missing/none.txt"), "r"));
}

} // namespace
