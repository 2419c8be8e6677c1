/*
 * Lays out two slip listings as banded reports and exports them to PDF. In both, an entry function
 * checks that there are rows, warns and stops if there are none, and otherwise calls a builder
 * that sets the page, the data and the bands. The return-file listing copies its rows into a table
 * made here, while the slip list reads the data source it is given and depends on that source's
 * field names. Both builders end in one shared summary, to which they pass their amount fields and
 * column positions so that the totals stand under the columns.
 */
#include "bankslips/reports/relatoriosboleto.h"

#include "bankslips/rules/regrasgerenciador.h"
#include "core/session.h"
#include "platform/ui/prompt.h"
#include "shell/main/instalacao.h"
#include "ui_common/reports/relatorios.h"

namespace lavrix::bankslips {

namespace {

// For the totals of the summary; the row amounts use the mask below, which has no currency mark.
const QString kMascaraTotalRelBoleto = QStringLiteral("R$ #,##0.00");
const QString kMascaraValorRelBoleto = QStringLiteral("#,##0.00");

QString semDadosRelBoleto() { return QStringLiteral("Não existe dados para o relatório !"); }

QFont fonteRelBoleto(int tamanho, bool negrito = false)
{
    return QFont(QStringLiteral("Arial"), tamanho, negrito ? QFont::Bold : QFont::Normal);
}

// The summary both listings share: the printing moment and page, the sums
// of four amount fields and the quantity.
void resumoRelBoleto(report::BandedReport& rel, const QStringList& somas, const QList<qreal>& posicoes, qreal largura)
{
    report::Band& r = rel.summary();
    // The quantity line starts at 12 and is 4 high, so it ends exactly at this height; a further
    // line needs a taller band.
    r.height = 16;
    r.line(0, 0.5, rel.contentWidth(), 0.5);
    r.label({0, 1, 60, 5}, QStringLiteral("[DATETIME]  Página [PAGE]"), fonteRelBoleto(7));
    r.label({0, 7, 30, 5}, QStringLiteral("Totalizadores :"), fonteRelBoleto(8, true));
    // The two lists are paired by index, so posicoes needs at least as many entries as somas. In
    // the return-file report, for example, valor_original goes with 28 and its total is drawn from
    // 28 to 50, under its own column.
    for (qsizetype i = 0; i < somas.size(); ++i)
        r.sum({posicoes[i], 7, largura, 5}, somas[i], kMascaraTotalRelBoleto).font = fonteRelBoleto(8, true);
    r.label({0, 12, 25, 4}, QStringLiteral("Quantídade : "), fonteRelBoleto(8, true));
    r.count({25, 12, 15, 4}, Qt::AlignLeft | Qt::AlignVCenter).font = fonteRelBoleto(8, true);
}

// Drops the time of day and keeps the date; an invalid moment becomes a null variant, which leaves
// the cell without a value.
QVariant dataOuVaziaRelBoleto(const QDateTime& d) { return d.isValid() ? QVariant(d.date()) : QVariant(); }

} // namespace

std::unique_ptr<report::BandedReport> RelatorioArquivoRetorno(const QList<LinhaRelatorioRetorno>& linhas)
{
    auto rel = std::make_unique<report::BandedReport>();
    rel->setTitle(QStringLiteral("Relatório de Arquivo Retorno"));
    rel->setPage(QPageSize(QPageSize::A4), QPageLayout::Portrait);
    // The values in addRow below follow the order of these names, and the detail fields and the
    // summary look the columns up by the same names.
    auto dados = std::make_shared<report::TableData>(QStringList{
        QStringLiteral("nosso_numero"), QStringLiteral("valor_original"), QStringLiteral("valor_jurosmulta"),
        QStringLiteral("valor_desconto"), QStringLiteral("valor_recebido"), QStringLiteral("data_credito"),
        QStringLiteral("nome_sacado")});
    for (const LinhaRelatorioRetorno& l : linhas)
        dados->addRow({l.nossoNumero, QVariant::fromValue(l.valorOriginal), QVariant::fromValue(l.valorJurosMulta),
                       QVariant::fromValue(l.valorDesconto), QVariant::fromValue(l.valorRecebido),
                       dataOuVaziaRelBoleto(l.dataCredito), l.nomeSacado});
    rel->setData(dados);

    // The heading is taken from the first row alone, which stands for the whole list: bank,
    // agency, account and file are not compared across rows. On an empty list value(0) gives a
    // default row instead of reading out of range, so the builder can still be called without
    // rows.
    const LinhaRelatorioRetorno primeira = linhas.value(0);
    report::Band& t = rel->titleBand();
    t.height = 30;
    t.label({0, 0, rel->contentWidth(), 8}, rel->title(), fonteRelBoleto(14, true), Qt::AlignCenter);
    // The bank's name is cut to its first 50 characters before it goes into the 120 wide label.
    t.label({0, 10, 120, 5}, QStringLiteral("Banco : ") + RetornaNomeBanco(primeira.numeroBanco).left(50), fonteRelBoleto(9));
    t.label({0, 15, 60, 5}, QStringLiteral("Agência :") + primeira.agencia, fonteRelBoleto(9));
    t.label({60, 15, 60, 5}, QStringLiteral("Conta :") + primeira.conta, fonteRelBoleto(9));
    t.label({0, 20, rel->contentWidth(), 5},
            QStringLiteral("Diretório Arquivo : ") + primeira.diretorioArquivo + QLatin1Char('\\') + primeira.nomeArquivo,
            fonteRelBoleto(9));
    t.label({0, 25, 80, 5}, QStringLiteral("Número Arquivo :") + primeira.seqRegistro, fonteRelBoleto(9));

    const QFont negrito = fonteRelBoleto(8, true);
    // The detail band repeats these positions, and the summary gets those of the amounts. The four
    // amounts are 22 wide and follow one another from 28, so the last ends at 116; the date starts
    // at 118, which keeps a gap of 2 between a right-aligned amount and the left-aligned date.
    report::Band& c = rel->columnHeader();
    c.height = 6;
    c.label({0, 0, 28, 5}, QStringLiteral("Nosso Número "), negrito);
    c.label({28, 0, 22, 5}, QStringLiteral("Vl.Original "), negrito, Qt::AlignRight | Qt::AlignVCenter);
    c.label({50, 0, 22, 5}, QStringLiteral("Vl.Juros\\Multa"), negrito, Qt::AlignRight | Qt::AlignVCenter);
    c.label({72, 0, 22, 5}, QStringLiteral("Vl.Desconto"), negrito, Qt::AlignRight | Qt::AlignVCenter);
    c.label({94, 0, 22, 5}, QStringLiteral("Vl.Recebido"), negrito, Qt::AlignRight | Qt::AlignVCenter);
    c.label({118, 0, 20, 5}, QStringLiteral("Dt Crédito"), negrito);
    c.label({138, 0, 52, 5}, QStringLiteral("Sacado"), negrito);
    c.line(0, 5.8, rel->contentWidth(), 5.8);

    report::Band& d = rel->detail();
    d.height = 5;
    d.field({0, 0, 28, 5}, QStringLiteral("nosso_numero"));
    d.field({28, 0, 22, 5}, QStringLiteral("valor_original"), kMascaraValorRelBoleto, Qt::AlignRight | Qt::AlignVCenter);
    d.field({50, 0, 22, 5}, QStringLiteral("valor_jurosmulta"), kMascaraValorRelBoleto, Qt::AlignRight | Qt::AlignVCenter);
    d.field({72, 0, 22, 5}, QStringLiteral("valor_desconto"), kMascaraValorRelBoleto, Qt::AlignRight | Qt::AlignVCenter);
    d.field({94, 0, 22, 5}, QStringLiteral("valor_recebido"), kMascaraValorRelBoleto, Qt::AlignRight | Qt::AlignVCenter);
    d.field({118, 0, 20, 5}, QStringLiteral("data_credito"), QStringLiteral("dd/MM/yyyy"));
    d.field({138, 0, 52, 5}, QStringLiteral("nome_sacado"));

    // Positions and width are those of the four amount columns above; if a column moves, its entry
    // here must move with it.
    resumoRelBoleto(*rel,
                    {QStringLiteral("valor_original"), QStringLiteral("valor_jurosmulta"), QStringLiteral("valor_desconto"),
                     QStringLiteral("valor_recebido")},
                    {28, 50, 72, 94}, 22);
    return rel;
}

std::unique_ptr<report::BandedReport> RelatorioBoletos(std::shared_ptr<report::DataSource> resultado, const QString& empresa,
                                                       const QString& usuario)
{
    auto rel = std::make_unique<report::BandedReport>();
    rel->setTitle(QStringLiteral("Relatório de Boletos"));
    rel->setPage(QPageSize(QPageSize::A4), QPageLayout::Landscape);
    // The report takes over the source as it is, without a copy into a table; fields and totals
    // are looked up by the names the source uses.
    rel->setData(std::move(resultado));

    report::Band& t = rel->titleBand();
    t.height = 20;
    t.label({0, 0, rel->contentWidth(), 8}, rel->title(), fonteRelBoleto(14, true), Qt::AlignCenter);
    t.label({0, 10, 180, 5}, QStringLiteral("Empresa : ") + empresa, fonteRelBoleto(9));
    t.label({0, 15, 80, 5}, QStringLiteral("Usuário :") + usuario, fonteRelBoleto(9));

    const QFont negrito = fonteRelBoleto(8, true);
    const Qt::Alignment direita = Qt::AlignRight | Qt::AlignVCenter;
    // Wider than the portrait listing: the amounts are 24 wide and run from 30 to 126, and the
    // date follows at 128. The first line of the detail band uses the same positions.
    report::Band& c = rel->columnHeader();
    c.height = 6;
    c.label({0, 0, 30, 5}, QStringLiteral("Nosso Número "), negrito);
    c.label({30, 0, 24, 5}, QStringLiteral("Vl.Original "), negrito, direita);
    c.label({54, 0, 24, 5}, QStringLiteral("Vl.Juros\\Multa"), negrito, direita);
    c.label({78, 0, 24, 5}, QStringLiteral("Vl.Desconto"), negrito, direita);
    c.label({102, 0, 24, 5}, QStringLiteral("Vl.Líquido"), negrito, direita);
    c.label({128, 0, 22, 5}, QStringLiteral("Data Quitação"), negrito);
    c.label({150, 0, 70, 5}, QStringLiteral("Sacado"), negrito);
    c.label({220, 0, 25, 5}, QStringLiteral("Nº Doc"), negrito);
    c.label({245, 0, 22, 5}, QStringLiteral("Vencimento"), negrito);
    c.line(0, 5.8, rel->contentWidth(), 5.8);

    report::Band& d = rel->detail();
    // Each slip takes two lines of 5: the columns at height 0 and, at height 5, the bank account,
    // the status and the NFSe number with their own captions, since the column header has none for
    // them.
    d.height = 10;
    d.field({0, 0, 30, 5}, QStringLiteral("nosso_numero"));
    d.field({30, 0, 24, 5}, QStringLiteral("valor_boleto"), kMascaraValorRelBoleto, direita);
    d.field({54, 0, 24, 5}, QStringLiteral("ValorMultaJuros"), kMascaraValorRelBoleto, direita);
    d.field({78, 0, 24, 5}, QStringLiteral("valor_desconto"), kMascaraValorRelBoleto, direita);
    d.field({102, 0, 24, 5}, QStringLiteral("valor_liquido"), kMascaraValorRelBoleto, direita);
    d.field({128, 0, 22, 5}, QStringLiteral("data_quitacao"), QStringLiteral("dd/MM/yyyy"));
    d.field({150, 0, 70, 5}, QStringLiteral("nome_sacado"));
    d.field({220, 0, 25, 5}, QStringLiteral("num_doc"));
    d.field({245, 0, 22, 5}, QStringLiteral("data_vencimento"), QStringLiteral("dd/MM/yyyy"));
    d.label({0, 5, 14, 5}, QStringLiteral("Banco : "), fonteRelBoleto(7));
    // The smaller font is set on the element that field returns, to match the caption beside it.
    d.field({14, 5, 90, 5}, QStringLiteral("ContaBancaria")).font = fonteRelBoleto(7);
    d.label({106, 5, 16, 5}, QStringLiteral("Situação :"), fonteRelBoleto(7));
    d.field({122, 5, 50, 5}, QStringLiteral("situacao_desc")).font = fonteRelBoleto(7);
    d.label({174, 5, 22, 5}, QStringLiteral("Número NFSe :"), fonteRelBoleto(7));
    d.field({196, 5, 40, 5}, QStringLiteral("Numero_NFSe")).font = fonteRelBoleto(7);

    // The same four amount fields as in the detail band, in column order, with their left edges
    // and common width.
    resumoRelBoleto(*rel,
                    {QStringLiteral("valor_boleto"), QStringLiteral("ValorMultaJuros"), QStringLiteral("valor_desconto"),
                     QStringLiteral("valor_liquido")},
                    {30, 54, 78, 102}, 24);
    return rel;
}

QString ImprimeRelatorioRetorno(db::Database& db, const QString& numeroArquivo, const QString& numeroBanco)
{
    const QList<LinhaRelatorioRetorno> linhas = LeRelatorioRetorno(db, numeroArquivo, numeroBanco);
    // Checked before the report is built, so no PDF is exported without rows and the caller gets
    // an empty path.
    if (linhas.isEmpty()) {
        ui::warning(semDadosRelBoleto());
        return {};
    }
    const auto rel = RelatorioArquivoRetorno(linhas);
    return ui_common::ExportaPDF(*rel, {}, true);
}

QString ImprimeRelatorioBoletos(std::shared_ptr<report::DataSource> resultado)
{
    // The pointer is tested first, so a missing result gives the same warning as one without rows
    // instead of being dereferenced.
    if (!resultado || resultado->rowCount() == 0) {
        ui::warning(semDadosRelBoleto());
        return {};
    }
    // The firm's name and the user code are read at the moment of printing, not when the result
    // was loaded. The move empties resultado, so it must not be used after this line.
    const auto rel = RelatorioBoletos(std::move(resultado), shell::perfilAtual().RazaoSocial, core::session().userCode);
    return ui_common::ExportaPDF(*rel, {}, true);
}

} // namespace lavrix::bankslips
