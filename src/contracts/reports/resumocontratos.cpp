/*
 * Prints a summary of contracts whose billing details come from callbacks registered under a
 * section name. For each contract, ResumoContratos() runs the registered callbacks and turns their
 * text into table rows that repeat the contract's own data. The group header prints that data once
 * per contract, and the detail band prints the text lines. Sections must therefore be registered
 * before the report is built.
 */
#include "contracts/reports/resumocontratos.h"
#include "platform/text/texthelpers.h"

#include <map>

namespace lavrix::contracts {

using ::lavrix::text::s;

namespace {

// The map is a local static, so it exists from the first call on, even if a registration happens
// during program start. Being a std::map, it returns the sections sorted by name and not in order
// of registration.
std::map<QString, SecaoFaturamento>& secoes()
{
    static std::map<QString, SecaoFaturamento> m;
    return m;
}

QString data(const QDate& d) { return d.isValid() ? d.toString(s("dd/MM/yyyy")) : QString(); }

} // namespace

// Registering a name again replaces the earlier callback.
void registraSecaoFaturamento(const QString& nome, SecaoFaturamento secao) { secoes()[nome] = std::move(secao); }
// Removing a name that is not registered has no effect.
void removeSecaoFaturamento(const QString& nome) { secoes().erase(nome); }

std::unique_ptr<report::BandedReport> ResumoContratos(db::Database& db, const QList<LinhaResumo>& contratos,
                                                      bool frenteVerso)
{
    auto rel = std::make_unique<report::BandedReport>();
    rel->setTitle(s("Resumo de Contratos"));
    rel->setPage(QPageSize(QPageSize::A4), QPageLayout::Landscape);
    rel->setDuplex(frenteVerso);

    auto tabela = std::make_shared<report::TableData>(QStringList{s("Numero"), s("Tipo"), s("PRConta"), s("Dt_Inicio"),
                                                                  s("Dt_Fim"), s("Cliente_ext"), s("Tipo_Cli"),
                                                                  s("Status_ext"), s("Master"), s("Dados"),
                                                                  s("Franquia"), s("Linha")});
    for (const LinhaResumo& l : contratos) {
        const Contrato& c = l.contrato;
        // The eleven values follow the column names above; the twelfth, "Linha", is appended per
        // row.
        const QVariantList base{c.numero,        c.tipo,      c.prConta,
                                data(c.dtInicio), data(c.dtFim), l.clienteExt,
                                c.tipoCli,       statusExt(c.status), c.master ? s("Sim") : s("Não"),
                                dadoFichaExt(c.fichat), franquiaFtExt(c.limiteFt)};
        QStringList linhas;
        // A section with two lines gives three entries: its name with a colon, then the two lines
        // indented by four spaces. A section without lines is left out together with its title.
        for (const auto& [nome, secao] : secoes()) {
            const QStringList ls = secao(db, c);
            if (ls.isEmpty()) continue;
            linhas << nome + s(":");
            for (const QString& x : ls) linhas << s("    ") + x;
        }
        // A contract without billing lines still needs one row, otherwise it would have no group
        // and would be missing from the report. The empty text is hidden by the detail band's
        // printIf.
        if (linhas.isEmpty()) linhas << QString();
        for (const QString& x : linhas) {
            // Copies the common values so that base stays unchanged for the contract's next line.
            QVariantList row = base;
            row << x;
            tabela->addRow(row);
        }
    }
    rel->setData(tabela);
    const qreal w = rel->contentWidth();
    const QFont titulo(s("Arial"), 14, QFont::Bold);
    const QFont negrito(s("Arial"), 8, QFont::Bold);
    rel->pageHeader().height = 10;
    rel->pageHeader().label(QRectF(0, 0, w, 8), s("Resumo de Contratos"), titulo, Qt::AlignCenter);
    rel->pageHeader().line(0, 9.5, w, 9.5);

    report::Group& g = rel->groupByField(s("Contrato"), s("Numero"));
    g.header.height = 22;
    report::Band& h = g.header;
    const struct {
        qreal x, largura;
        const char* rotulo;
        const char* campo;
    } colunas[] = {{0, 30, "Número", "Numero"},          {31, 40, "Tipo", "Tipo"},
                   {72, 35, "Conta", "PRConta"},         {108, 20, "Início", "Dt_Inicio"},
                   {129, 20, "Fim", "Dt_Fim"},           {150, 60, "Cliente/Fornecedor", "Cliente_ext"},
                   {211, 22, "Contrato com", "Tipo_Cli"}, {234, 25, "Status", "Status_ext"},
                   {260, 15, "Master", "Master"}};
    // Each caption is printed with its value directly below, as the contract's data appears once
    // in the header and not as a column of rows.
    for (const auto& c : colunas) {
        h.label(QRectF(c.x, 1, c.largura, 4), s(c.rotulo), negrito);
        h.field(QRectF(c.x, 5, c.largura, 4), s(c.campo));
    }
    h.label(QRectF(0, 11, 30, 4), s("Faturamento"), negrito);
    h.label(QRectF(31, 11, 12, 4), s("Dados:"), negrito);
    h.field(QRectF(44, 11, 60, 4), s("Dados"));
    h.label(QRectF(108, 11, 16, 4), s("Franquia:"), negrito);
    h.field(QRectF(125, 11, 60, 4), s("Franquia"));
    h.line(0, 21, w, 21, 0.1);
    rel->detail().height = 4.5;
    // Suppresses the placeholder row of a contract without billing lines, so just its header is
    // printed.
    rel->detail().printIf = [](const report::Context& x) { return !x.value(s("Linha")).toString().isEmpty(); };
    rel->detail().field(QRectF(10, 0, w - 10, 4.5), s("Linha"));
    rel->pageFooter().height = 6;
    rel->pageFooter().label(QRectF(0, 1, w, 4), s("Pag. [PAGE] de [PAGES]"), QFont(s("Arial"), 7), Qt::AlignRight);
    return rel;
}

} // namespace lavrix::contracts
