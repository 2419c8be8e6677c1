// Grid export and report rendering against the floor: the same data written
// by a plain loop straight on the library (libxlsxwriter, QPdfWriter). The
// ratios are printed after the runs.
#include "platform/money/currency.h"
#include "platform/report/bandedreport.h"
#include "platform/report/render.h"
#include "ui_common/grids/gridexport.h"
#include "benchsize.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QDate>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>
#include <xlsxwriter.h>

using namespace lavrix;

namespace {

struct Row {
    QString code, name;
    QDate due;
    Currency amount;
    int count;
};

const std::vector<Row>& rows(int n)
{
    static std::map<int, std::vector<Row>> cache;
    auto& v = cache[n];
    if (v.empty()) {
        v.reserve(size_t(n));
        for (int i = 0; i < n; ++i)
            v.push_back({QStringLiteral("%1").arg(i, 7, 10, QLatin1Char('0')), QStringLiteral("Cliente %1").arg(i % 977),
                         QDate(2024, 1, 1).addDays(i % 700), Currency::fromRaw(qint64(i) * 12345 % 99999999), i % 50});
    }
    return v;
}

class RowsModel : public QAbstractTableModel {
public:
    explicit RowsModel(const std::vector<Row>& r) : m_rows(r) {}
    int rowCount(const QModelIndex& = {}) const override { return int(m_rows.size()); }
    int columnCount(const QModelIndex& = {}) const override { return 5; }
    QVariant data(const QModelIndex& i, int role) const override
    {
        if (role != Qt::EditRole && role != Qt::DisplayRole) return {};
        const Row& r = m_rows[size_t(i.row())];
        switch (i.column()) {
        case 0: return r.code;
        case 1: return r.name;
        case 2: return r.due;
        case 3: return QVariant::fromValue(r.amount);
        default: return r.count;
        }
    }
    QVariant headerData(int s, Qt::Orientation o, int role) const override
    {
        static const char* names[] = {"Codigo", "Nome", "Vencimento", "Valor", "Quantidade"};
        if (o == Qt::Horizontal && (role == Qt::DisplayRole || role == Qt::UserRole)) return QString::fromLatin1(names[s]);
        return {};
    }

private:
    const std::vector<Row>& m_rows;
};

const int kGridRows = bench::tamanho(100000);
const int kListingRows = bench::tamanho(10000);

void BM_GridXlsx_Floor(benchmark::State& state)
{
    const auto& data = rows(kGridRows);
    QTemporaryDir dir;
    const QByteArray path = dir.filePath("floor.xlsx").toLocal8Bit();
    for (auto _ : state) {
        lxw_workbook_options options{};
        options.constant_memory = LXW_TRUE;
        lxw_workbook* book = workbook_new_opt(path.constData(), &options);
        lxw_worksheet* sheet = workbook_add_worksheet(book, "Dados");
        lxw_format* bold = workbook_add_format(book);
        format_set_bold(bold);
        lxw_format* money = workbook_add_format(book);
        format_set_num_format(money, "#,##0.00");
        lxw_format* date = workbook_add_format(book);
        format_set_num_format(date, "dd/mm/yyyy");
        const char* captions[] = {"Codigo", "Nome", "Vencimento", "Valor", "Quantidade"};
        for (int c = 0; c < 5; ++c) worksheet_write_string(sheet, 0, lxw_col_t(c), captions[c], bold);
        lxw_row_t r = 1;
        for (const Row& row : data) {
            worksheet_write_string(sheet, r, 0, row.code.toUtf8().constData(), nullptr);
            worksheet_write_string(sheet, r, 1, row.name.toUtf8().constData(), nullptr);
            lxw_datetime d{row.due.year(), row.due.month(), row.due.day(), 0, 0, 0};
            worksheet_write_datetime(sheet, r, 2, &d, date);
            worksheet_write_number(sheet, r, 3, row.amount.toDouble(), money);
            worksheet_write_number(sheet, r, 4, row.count, nullptr);
            ++r;
        }
        workbook_close(book);
    }
}
BENCHMARK(BM_GridXlsx_Floor)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_GridXlsx(benchmark::State& state)
{
    RowsModel model(rows(kGridRows));
    ui_common::Grid grid;
    grid.setObjectName("cxGrid");
    grid.setSourceModel(&model);
    QTemporaryDir dir;
    const QString path = dir.filePath("grid.xlsx");
    for (auto _ : state) ui_common::exportGrid(&grid, path, ui_common::ExportFormat::Xlsx);
}
BENCHMARK(BM_GridXlsx)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ListingPdf_Floor(benchmark::State& state)
{
    const auto& data = rows(kListingRows);
    QTemporaryDir dir;
    const QString path = dir.filePath("floor.pdf");
    for (auto _ : state) {
        QPdfWriter writer(path);
        writer.setResolution(600);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        QPainter p(&writer);
        const qreal dpm = 600 / 25.4;
        p.scale(dpm, dpm);
        QFont f("Arial");
        f.setPointSizeF(8 * 25.4 / writer.logicalDpiY());
        p.setFont(f);
        qreal y = 30;
        int page = 1;
        auto header = [&] {
            p.drawText(QRectF(10, 10, 190, 8), Qt::AlignCenter, "Relação de Contas");
            p.drawText(QRectF(10, 285, 50, 5), Qt::AlignLeft, QStringLiteral("Pag. %1").arg(page));
        };
        header();
        for (const Row& r : data) {
            if (y + 5 > 280) {
                writer.newPage();
                ++page;
                y = 30;
                header();
            }
            p.drawText(QRectF(10, y, 25, 5), Qt::AlignLeft | Qt::AlignVCenter, r.code);
            p.drawText(QRectF(37, y, 60, 5), Qt::AlignLeft | Qt::AlignVCenter, r.name);
            p.drawText(QRectF(100, y, 25, 5), Qt::AlignLeft | Qt::AlignVCenter, r.due.toString("dd/MM/yyyy"));
            p.drawText(QRectF(130, y, 40, 5), Qt::AlignRight | Qt::AlignVCenter, r.amount.toBr(2));
            y += 5;
        }
        p.end();
    }
}
BENCHMARK(BM_ListingPdf_Floor)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ListingPdf(benchmark::State& state)
{
    const auto& data = rows(kListingRows);
    auto table = std::make_shared<report::TableData>(QStringList{"Codigo", "Nome", "Vencimento", "Valor"});
    table->reserve(kListingRows);
    for (const Row& r : data) table->addRow({r.code, r.name, r.due, QVariant::fromValue(r.amount)});
    report::BandedReport rep;
    report::applyStandardListing(rep, {"Escritório Modelo", "Rua Direita, 100", {}}, "Relação de Contas");
    rep.detail().height = 5;
    rep.detail().field(QRectF(0, 0, 25, 5), "Codigo");
    rep.detail().field(QRectF(27, 0, 60, 5), "Nome");
    rep.detail().field(QRectF(90, 0, 25, 5), "Vencimento");
    rep.detail().field(QRectF(120, 0, 40, 5), "Valor", "#,##0.00", Qt::AlignRight | Qt::AlignVCenter);
    rep.summary().height = 6;
    rep.summary().sum(QRectF(120, 0, 40, 5), "Valor");
    rep.setData(table);
    QTemporaryDir dir;
    const QString path = dir.filePath("listing.pdf");
    for (auto _ : state) report::writePdf(rep.prepare(), path);
}
BENCHMARK(BM_ListingPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

// Prints each measured benchmark against its floor.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) times[r.benchmark_name()] = r.GetAdjustedRealTime();
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (const auto& [name, time] : times) {
            const auto slash = name.find('/');
            const std::string base = name.substr(0, slash);
            if (base.size() > 6 && base.compare(base.size() - 6, 6, "_Floor") == 0) continue;
            std::string floorName = base + "_Floor" + (slash == std::string::npos ? "" : name.substr(slash));
            auto f = times.find(floorName);
            if (f != times.end() && f->second > 0)
                std::printf("%s / floor: %.2f\n", base.c_str(), time / f->second);
        }
    }
    std::map<std::string, double> times;
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
