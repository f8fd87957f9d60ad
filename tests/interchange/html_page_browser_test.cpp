// The season's web page opened in a real browser (headless Chromium): the page the
// browser builds has a standings row per club, the first club's points, and one
// line of the SVG graph per club shown.

#include <gtest/gtest.h>

#include <cstdio>
#include <regex>

#include "command_run.h"
#include "interchange_test_support.h"
#include "support/scratch_dir.h"

namespace {

using interchange_testing::SharedSeasonPath;
using interchange_testing::Tabellon;
using testing_support::ReadFileBytes;
using testing_support::ScratchDir;
using testing_support::WriteFileBytes;

// What the browser reports of the page it built, through a probe appended to a copy of it.
constexpr const char* kProbe = R"(<script>
document.title = [document.querySelectorAll('table.classifica tbody tr').length,
  document.querySelector('table.classifica tbody tr td.club').textContent,
  document.querySelector('table.classifica tbody tr td.pnt').textContent,
  document.querySelectorAll('svg polyline.linea').length,
  document.querySelectorAll('#calendario .giornata').length,
  document.querySelectorAll('#statistiche tr').length,
  document.querySelectorAll('link, img, script[src], iframe').length].join('|');
</script>)";

std::string Browser(const std::string& args) {
  std::string out;
  FILE* pipe = popen(("timeout 120 chromium --headless --no-sandbox --disable-gpu " + args + " 2>/dev/null").c_str(), "r");
  if (!pipe) return out;
  char buffer[4096];
  while (std::size_t got = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, got);
  pclose(pipe);
  return out;
}

struct PageCase {
  const char* name;
  const char* file;
  const char* serie;
  const char* expected;  // rows|first club|its points|lines|matchdays|statistics rows|outside resources
};

class HtmlPageBrowserTest : public testing::TestWithParam<PageCase> {};

TEST_P(HtmlPageBrowserTest, TheBrowserShowsStandingsGraphAndCalendar) {
  ASSERT_EQ(std::system("command -v chromium >/dev/null"), 0) << "chromium (Debian package) is a test dependency";
  const PageCase& c = GetParam();
  ScratchDir folder;
  ASSERT_EQ(Tabellon({"import", SharedSeasonPath(c.file)}, folder.path()).status, 0);
  const testing_support::ProcessEnd page =
      Tabellon({"export", "season", "--serie", c.serie, "--format", "html", "--output", folder.file("page.html")},
               folder.path());
  ASSERT_EQ(page.status, 0) << page.err;
  std::string html = ReadFileBytes(folder.file("page.html"));
  for (const char* fetch : {"src=", "href=", "url(", "@import"}) {
    EXPECT_EQ(html.find(fetch), std::string::npos) << fetch << ": nothing is fetched from a file or the network";
  }
  html.insert(html.rfind("</body>"), kProbe);
  WriteFileBytes(folder.file("probe.html"), html);

  const std::string dom = Browser("--dump-dom file://" + folder.file("probe.html"));
  std::smatch title;
  ASSERT_TRUE(std::regex_search(dom, title, std::regex("<title>([^<]*)</title>"))) << dom.substr(0, 400);
  EXPECT_EQ(title[1].str(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Shared, HtmlPageBrowserTest,
                         testing::Values(PageCase{"SerieA2024", "2024-25_1-seriea.txt", "A", "20|NAPOLI|82|8|38|12|0"},
                                         PageCase{"SerieB2024", "2024-25_2-serieb.txt", "B", "20|SASSUOLO|82|8|38|12|0"}),
                         [](const testing::TestParamInfo<PageCase>& info) { return std::string(info.param.name); });

TEST(HtmlPageBrowser, APhoneSizedScreenshotOfThePageIsMade) {
  ASSERT_EQ(std::system("command -v chromium >/dev/null"), 0) << "chromium (Debian package) is a test dependency";
  ScratchDir folder;
  ASSERT_EQ(Tabellon({"import", SharedSeasonPath("2024-25_1-seriea.txt")}, folder.path()).status, 0);
  ASSERT_EQ(Tabellon({"export", "season", "--format", "html", "--output", folder.file("page.html")}, folder.path()).status,
            0);
  Browser("--hide-scrollbars --window-size=412,915 --screenshot=" + folder.file("phone.png") + " file://" +
          folder.file("page.html"));
  const std::string png = ReadFileBytes(folder.file("phone.png"));
  ASSERT_GT(png.size(), 1000u);
  EXPECT_EQ(png.substr(1, 3), "PNG");
}

}  // namespace
