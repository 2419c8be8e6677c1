/*
 * Checks a period, reads the report's rows once into a shared read-only result, and turns that
 * result into a workbook or a printable preview. FiltroGestaoInstalacao builds the filter,
 * BuscaGestaoProcessos returns the rows or a failure text, and both outputs take column order and
 * column types from the result, so neither goes back to the database. The workbook writer reports
 * through a callback and watches an atomic flag, so another thread can ask it to stop.
 */
#include "case_utilities/rules/gestaoprocesso.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/routines/datas.h"
#include "platform/db/dberror.h"
#include "platform/money/currency.h"
#include "platform/report/datasource.h"
#include "platform/spreadsheet/xlsxwriter.h"

#include <QDateTime>

namespace lavrix::case_utilities {

namespace {

QString gprS(const char* t) { return QString::fromUtf8(t); }

const char* const colunaFora = "NºPROCESSO";

// The preview's rows, read from the shared result.
class DadosGestaoRel final : public report::DataSource {
public:
    // The name-to-index map is built once, so value() does not search the columns for every cell.
    // If two columns share a name, the later index wins. Holding the shared pointer keeps the rows
    // alive as long as the preview uses them.
    DadosGestaoRel(std::shared_ptr<const ResultadoGestaoProcesso> r) : m_r(std::move(r))
    {
        for (int i = 0; i < m_r->colunas.size(); ++i) {
            m_campos << m_r->colunas.at(i).nome;
            m_indice.insert(m_r->colunas.at(i).nome, i);
        }
    }
    int rowCount() const override { return int(m_r->linhas.size()); }
    QStringList fields() const override { return m_campos; }
    QVariant value(int row, const QString& field) const override
    {
        const int c = m_indice.value(field, -1);
        // An unknown field name or a row outside the result gives an empty QVariant.
        if (row < 0 || row >= m_r->linhas.size() || c < 0) return {};
        const QVariant v = m_r->linhas.at(row).at(c);
        if (v.typeId() == QMetaType::QDateTime) {
            const QDateTime d = v.toDateTime();
            // A timestamp at exactly midnight is handed on as a plain date; one at 14:30 keeps its
            // time.
            return d.time() == QTime(0, 0) ? QVariant(d.date()) : v;
        }
        return v;
    }

private:
    std::shared_ptr<const ResultadoGestaoProcesso> m_r;
    QStringList m_campos;
    QHash<QString, int> m_indice;
};

} // namespace

QString RecusaPeriodoGestao(const QString& de, const QString& ate)
{
    if (!core::DataValida(de, false, true) || !core::DataValida(ate, false, true)) return gprS(" Período inválido !");
    return {};
}

BuscaGestao BuscaGestaoProcessos(db::Database& db, const FiltroGestaoProcesso& filtro)
{
    BuscaGestao b;
    try {
        b.resultado = std::make_shared<const ResultadoGestaoProcesso>(LeGestaoProcessos(db, filtro));
        // Set only after the read has returned, so a database error leaves ok false and resultado
        // null. Exceptions other than db::DbError pass on to the caller.
        b.ok = true;
    } catch (const db::DbError& e) {
        b.falha = gprS("Erro ao executar a procedure \"SP_RIROD_PLANILHA_GESTAO_PROCESSOS_Korvane\".\r") + e.text();
    }
    return b;
}

FiltroGestaoProcesso FiltroGestaoInstalacao(const QDate& de, const QDate& ate, int tipo)
{
    FiltroGestaoProcesso f;
    f.de = de;
    f.ate = ate;
    // Clamped before the cast, so 0 becomes 1 and 9 becomes 4, and the enum gets no number outside
    // 1 to 4.
    f.tipo = TipoDataGestao(std::clamp(tipo, 1, 4));
    f.cliente = core::datamGer().LeParametroTexto(gprS("GestaoProcessosCliente")).trimmed();
    f.unidade = core::datamGer().LeParametroTexto(gprS("GestaoProcessosUnidade")).trimmed();
    return f;
}

QString StatusLinhaGestao(int linha, int total)
{
    return gprS("GERANDO INFORMAÇÕES -> ( ") + QString::number(linha) + QLatin1Char('/') + QString::number(total) + gprS(" )");
}

void EscrevePlanilhaGestao(const QString& path, const ResultadoGestaoProcesso& r,
                           const std::function<void(const PassoPlanilhaGestao&)>& passo, const std::atomic_bool* abortar)
{
    spreadsheet::XlsxWriter w(path, true);
    spreadsheet::XlsxSheet& s = w.addSheet();
    spreadsheet::CellStyle moeda;
    moeda.numberFormat = gprS("R$ #.##0,00_);(R$ #.##0,00)");
    if (passo) passo({gprS("GERANDO CABEÇALHO"), 0});
    s.setRowHeight(0, 16);
    for (int c = 0; c < r.colunas.size(); ++c) s.writeText(0, c, r.colunas.at(c).nome);
    const int total = int(r.linhas.size());
    for (int i = 0; i < total; ++i) {
        // The flag is looked at only between rows, so no row is left half written. After a stop
        // the steps below still run: the columns are fitted and the workbook is closed with the
        // rows done so far.
        if (abortar && abortar->load()) break;
        const int row = i + 1;
        if (passo) passo({StatusLinhaGestao(row + 1, total), row + 1});
        s.setRowHeight(row, 16);
        const QVariantList& linha = r.linhas.at(i);
        // A row shorter than the column list is accepted; its missing cells stay empty.
        for (int c = 0; c < r.colunas.size() && c < linha.size(); ++c) {
            const QVariant& v = linha.at(c);
            if (v.isNull()) continue;
            switch (r.colunas.at(c).tipo) {
            case TipoColunaGestao::Moeda: s.writeStyled(row, c, v, moeda); break;
            case TipoColunaGestao::Data: {
                const QDateTime d = v.toDateTime();
                // A value that does not convert to a date leaves its cell empty instead of ending
                // the export.
                if (!d.isValid()) break;
                if (d.time() == QTime(0, 0)) s.writeDate(row, c, d.date());
                else s.writeDateTime(row, c, d);
                break;
            }
            default: {
                const QString t = v.toString();
                if (!t.isEmpty()) s.writeText(row, c, t);
            }
            }
        }
    }
    if (passo) passo({gprS("Formatando a planilha...."), 0});
    s.fitColumns();
    w.close();
}

std::unique_ptr<report::BandedReport> RelatorioGestaoProcesso(std::shared_ptr<const ResultadoGestaoProcesso> r)
{
    auto rel = std::make_unique<report::BandedReport>();
    rel->setTitle(gprS("Gestão de Processos"));
    rel->setPage(QPageSize(QPageSize::A4), QPageLayout::Landscape);
    rel->setMargins(QMarginsF(5, 5, 5, 5));
    QList<int> colunas;
    // Positions are kept rather than names, because caption and column type are both looked up in
    // the result by position.
    for (int i = 0; i < r->colunas.size(); ++i)
        if (r->colunas.at(i).nome != gprS(colunaFora)) colunas.append(i);
    rel->setData(std::make_shared<DadosGestaoRel>(r));
    // The columns kept share the width equally; the lower bound of 1 avoids a division by zero
    // when there are none.
    const qreal largura = rel->contentWidth() / qMax<qsizetype>(1, colunas.size());
    QFont negrito(gprS("Tahoma"), 9);
    negrito.setBold(true);
    const QFont normal(gprS("Tahoma"), 9);
    report::Band& cab = rel->columnHeader();
    cab.height = 6;
    report::Band& det = rel->detail();
    det.height = 5;
    qreal x = 0;
    for (int i : colunas) {
        const QString nome = r->colunas.at(i).nome;
        cab.label(QRectF(x, 0, largura, 6), nome, negrito);
        // The field is bound by column name, which DadosGestaoRel::value turns back into a
        // position.
        auto& e = det.field(QRectF(x, 0, largura, 5), nome,
                            r->colunas.at(i).tipo == TipoColunaGestao::Moeda ? gprS("#,##0.00") : QString());
        e.font = normal;
        x += largura;
    }
    return rel;
}

} // namespace lavrix::case_utilities
