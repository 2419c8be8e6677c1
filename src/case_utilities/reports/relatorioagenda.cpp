/*
 * Builds the printed contact list in two layouts that differ only in a table of cells and a line
 * count. Both public functions hand their table to one template, which turns the rows into a data
 * table, sets up the page, and walks the cells once to place each head in the column header and
 * its field at the same rectangle in the detail band. The cells refer to data columns by name, so
 * the names in the layouts and in the data table have to agree.
 */
#include "case_utilities/reports/relatorioagenda.h"

#include "platform/report/datasource.h"

namespace lavrix::case_utilities {

namespace {

// A head and the field printed under it: the line of the block, left edge
// and width in mm.
struct CelulaAgendaRel {
    const char* titulo;
    // Has to match a column name given in dadosAgendaRel.
    const char* campo;
    int linha;
    qreal x;
    qreal largura;
};

// The content width of an A4 portrait page with margins of 6.35 mm is 197.3.
const CelulaAgendaRel celulasVelden[] = {
    {"Nome", "Descricao", 0, 0, 62},           {"Cliente", "Cliente", 0, 62, 58},
    {"Tipo", "tipo", 0, 120, 32},              {"Tratamento", "FormaTratamento", 0, 152, 32},
    {"UF", "UF", 0, 184, 13},                  {"Telefone 1", "fone", 1, 0, 32},
    {"Telefone 2", "fone2", 1, 32, 32},        {"Telefone 3", "Fone3", 1, 64, 32},
    {"Telefone 4", "Fone4", 1, 96, 32},        {"Fax", "fax", 1, 128, 32},
    {"Senha Ligações", "SenhaFone", 1, 160, 37}, {"Endereço", "Endereco", 2, 0, 70},
    {"Número", "Numero", 2, 70, 16},           {"Complemento", "Complemento", 2, 86, 36},
    {"Bairro", "Bairro", 2, 122, 37},          {"Cidade", "Cidade", 2, 159, 38},
    {"Cep", "CEP", 3, 0, 25},                  {"E-mail", "E_mail", 3, 25, 100},
};

const CelulaAgendaRel celulasOutraParte[] = {
    {"Nome", "Descricao", 0, 0, 28},   {"Cliente", "Cliente", 0, 28, 22},  {"Tipo", "tipo", 0, 50, 13},
    {"Fone", "fone", 0, 63, 15},       {"Fone2", "fone2", 0, 78, 15},      {"Fax", "fax", 0, 93, 15},
    {"Endereco", "Endereco", 0, 108, 24}, {"Bairro", "Bairro", 0, 132, 13}, {"Cidade", "Cidade", 0, 145, 14},
    {"Cep", "CEP", 0, 159, 12},        {"UF", "UF", 0, 171, 5},            {"E-mail", "E_mail", 0, 176, 21},
};

std::shared_ptr<report::TableData> dadosAgendaRel(const QList<LinhaAgenda>& linhas)
{
    // Names here and values in addRow pair up by position, so a column is added or moved at the
    // same place in both lists. All 18 are filled for either layout; the one-line layout refers to
    // 12 of them.
    auto d = std::make_shared<report::TableData>(QStringList{
        QStringLiteral("Descricao"), QStringLiteral("Cliente"), QStringLiteral("tipo"), QStringLiteral("FormaTratamento"),
        QStringLiteral("UF"), QStringLiteral("fone"), QStringLiteral("fone2"), QStringLiteral("Fone3"),
        QStringLiteral("Fone4"), QStringLiteral("fax"), QStringLiteral("SenhaFone"), QStringLiteral("Endereco"),
        QStringLiteral("Numero"), QStringLiteral("Complemento"), QStringLiteral("Bairro"), QStringLiteral("Cidade"),
        QStringLiteral("CEP"), QStringLiteral("E_mail")});
    d->reserve(int(linhas.size()));
    for (const LinhaAgenda& l : linhas)
        d->addRow({l.descricao, l.cliente, l.tipo, l.formaTratamento, l.uf, l.fone, l.fone2, l.fone3, l.fone4, l.fax,
                   l.senhaFone, l.endereco, l.numero, l.complemento, l.bairro, l.cidade, l.cep, l.email});
    return d;
}

// Taking the array by reference lets N be deduced, so the loop covers the whole table without a
// separate count. nLinhas must be the highest linha in the table plus one, since the band heights
// and the rules are derived from it.
template <size_t N>
std::unique_ptr<report::BandedReport> montaAgendaRel(const report::FirmHeader& firma, const QList<LinhaAgenda>& linhas,
                                                     const CelulaAgendaRel (&celulas)[N], int nLinhas)
{
    auto r = std::make_unique<report::BandedReport>();
    r->setTitle(QStringLiteral("Listagem de Contatos"));
    r->setPage(QPageSize(QPageSize::A4), QPageLayout::Portrait);
    r->setMargins(QMarginsF(6.35, 6.35, 6.35, 6.35));
    r->setData(dadosAgendaRel(linhas));
    const qreal w = r->contentWidth();
    QFont firmaFonte(QStringLiteral("Arial"), 12);
    firmaFonte.setBold(true);
    QFont tituloFonte(QStringLiteral("Arial"), 14);
    tituloFonte.setBold(true);
    QFont negrito(QStringLiteral("Arial"), 8);
    negrito.setBold(true);
    const QFont pequena(QStringLiteral("Arial"), 8);

    report::Band& cab = r->pageHeader();
    cab.height = 20;
    if (!firma.logo.isNull()) cab.image(QRectF(0, 0, 30, 12), firma.logo);
    cab.label(QRectF(0, 0, w, 6), firma.name, firmaFonte, Qt::AlignCenter);
    cab.label(QRectF(0, 7, w, 8), QStringLiteral("Listagem de Contatos"), tituloFonte, Qt::AlignCenter);
    cab.label(QRectF(w - 50, 0, 50, 5), QStringLiteral("[DATETIME]"), pequena, Qt::AlignRight | Qt::AlignVCenter);
    cab.label(QRectF(w - 50, 5, 50, 5), QStringLiteral("Pag. [PAGE]"), pequena, Qt::AlignRight | Qt::AlignVCenter);
    cab.line(0, 18, w, 18, 0.3);

    const qreal altura = 4.5;
    report::Band& colunas = r->columnHeader();
    colunas.height = nLinhas * altura + 1.5;
    report::Band& bloco = r->detail();
    // Four lines give 4 * 4.5 + 1.5 = 19.5 mm with the closing rule at 18.75; a single line gives
    // 4.5 mm and no rule.
    bloco.height = nLinhas * altura + (nLinhas > 1 ? 1.5 : 0);
    for (const CelulaAgendaRel& c : celulas) {
        // The rectangle is 1 mm narrower than the cell to keep neighbours apart: in the four-line
        // layout Nome takes 0 to 61 and Cliente starts at 62.
        const QRectF rect(c.x, c.linha * altura, c.largura - 1, altura);
        colunas.label(rect, QString::fromUtf8(c.titulo), negrito);
        bloco.field(rect, QString::fromLatin1(c.campo));
    }
    colunas.line(0, nLinhas * altura + 0.5, w, nLinhas * altura + 0.5);
    // The blocks of four lines are told apart by a rule below each.
    if (nLinhas > 1) bloco.line(0, nLinhas * altura + 0.75, w, nLinhas * altura + 0.75, 0.1);

    report::Band& rod = r->pageFooter();
    rod.height = 8;
    rod.line(0, 1, w, 1, 0.3);
    rod.label(QRectF(0, 2.5, w, 5), firma.addressLine, pequena, Qt::AlignCenter);
    return r;
}

} // namespace

std::unique_ptr<report::BandedReport> RepVelden(const report::FirmHeader& firma, const QList<LinhaAgenda>& linhas)
{
    return montaAgendaRel(firma, linhas, celulasVelden, 4);
}

std::unique_ptr<report::BandedReport> repOutraParte(const report::FirmHeader& firma, const QList<LinhaAgenda>& linhas)
{
    return montaAgendaRel(firma, linhas, celulasOutraParte, 1);
}

} // namespace lavrix::case_utilities
