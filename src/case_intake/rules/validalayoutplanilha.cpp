/*
 * Loads a sheet into a PlanilhaImportacao and checks it against the fixed layout without changing
 * it. PlanilhaDeFolha must come first, as it cleans the header that every column search relies on.
 * The checks then reach cells by field name through coluna and celula, and return lists of
 * problems that the message functions join into one text. An empty list means that the check found
 * nothing.
 */
#include "case_intake/rules/validalayoutplanilha.h"

#include "case_intake/rules/layoutfixo.h"
#include "core/routines/processos.h"
#include "platform/db/sqltext.h"

namespace lavrix::case_intake {

namespace {

QString vl(const char* t) { return QString::fromUtf8(t); }

// One lasting cell for celula to return by reference when the place asked for does not exist.
const spreadsheet::Cell& celulaVazia()
{
    static const spreadsheet::Cell c;
    return c;
}

QString limpa(const QString& t)
{
    QString r = t;
    r.remove(QLatin1Char('\''));
    return r.trimmed();
}

} // namespace

int PlanilhaImportacao::coluna(const QString& campo) const
{
    const auto it = m_colunas.constFind(campo);
    if (it != m_colunas.cend()) return it.value();
    // A miss is remembered too, as a negative column. The header must therefore be complete before
    // the first search; a name added to cabecalho later could stay unfound.
    const int c = ColunaCampoPlanilha(campo, cabecalho);
    m_colunas.insert(campo, c);
    return c;
}

const spreadsheet::Cell& PlanilhaImportacao::celula(int linha, const QString& campo) const
{
    const int c = coluna(campo);
    // An absent column or a row out of range reads as an empty cell, so callers need no bounds
    // checks of their own.
    if (c < 0 || linha < 0 || linha >= int(linhas.size())) return celulaVazia();
    const auto& l = linhas[size_t(linha)];
    return c < int(l.size()) ? l[size_t(c)] : celulaVazia();
}

QString PlanilhaImportacao::texto(int linha, const QString& campo) const { return TextoCelula(celula(linha, campo)); }

PlanilhaImportacao PlanilhaDeFolha(const spreadsheet::Sheet& folha)
{
    PlanilhaImportacao p;
    for (int c = 0; c < folha.columns(); ++c) p.cabecalho << limpa(folha.cell(0, c).text);
    for (int r = 1; r < folha.rows(); ++r) {
        std::vector<spreadsheet::Cell> linha;
        bool vazia = true;
        for (int c = 0; c < folha.columns(); ++c) {
            spreadsheet::Cell cel = folha.cell(r, c);
            // Only text cells are cleaned; dates and other types keep what the reader gave.
            if (cel.type == spreadsheet::Cell::Type::Text) cel.text = limpa(cel.text);
            if (!cel.isEmpty()) vazia = false;
            linha.push_back(cel);
        }
        // Rows with no filled cell are left out, so linhas holds only rows with data.
        if (!vazia) p.linhas.push_back(std::move(linha));
    }
    return p;
}

QDate DataCelula(const spreadsheet::Cell& c)
{
    if (c.type == spreadsheet::Cell::Type::Date) return c.date;
    if (c.type != spreadsheet::Cell::Type::Text) return {};
    // Only the part before the first blank is parsed: "05/03/2024 14:30" is read as 05/03/2024.
    // The second format accepts days and months of one digit, as in 5/3/2024.
    const QString t = c.text.trimmed().section(QLatin1Char(' '), 0, 0);
    QDate d = QDate::fromString(t, vl("dd/MM/yyyy"));
    if (!d.isValid()) d = QDate::fromString(t, vl("d/M/yyyy"));
    return d;
}

QString TextoCelula(const spreadsheet::Cell& c)
{
    if (c.type == spreadsheet::Cell::Type::Date) return c.date.toString(vl("dd/MM/yyyy"));
    if (c.type == spreadsheet::Cell::Type::Empty) return {};
    return c.text.trimmed();
}

QStringList CamposAusentes(const PlanilhaImportacao& p, const OpcoesLayout& o)
{
    QStringList r;
    for (const QString& campo : CabecalhoLayoutFixo()) {
        // Names of a tab that is switched off are not demanded, though CamposDesconhecidos still
        // accepts them when present.
        if (!o.abaProdutoPastas && campo.startsWith(vl("Produto."))) continue;
        if (!o.mostraTabFormato && campo.startsWith(vl("Pasta.Formato"))) continue;
        if (p.coluna(campo) < 0) r << campo;
    }
    return r;
}

// The same search as coluna with the roles reversed: each workbook name is looked up in the fixed
// header. Blank header cells are passed over.
QStringList CamposDesconhecidos(const PlanilhaImportacao& p)
{
    QStringList r;
    for (const QString& c : p.cabecalho)
        if (!c.isEmpty() && ColunaCampoPlanilha(c, CabecalhoLayoutFixo()) < 0) r << c;
    return r;
}

QStringList InconsistenciasDados(const PlanilhaImportacao& p, const OpcoesLayout& o)
{
    QStringList r;
    static const QDate kMinima(1900, 1, 1);
    for (int i = 0; i < int(p.linhas.size()); ++i) {
        const int linhaPlanilha = i + 2;
        for (const QString& campo : CamposData()) {
            // An absent column is for CamposAusentes to report, not for each row here.
            if (p.coluna(campo) < 0) continue;
            const spreadsheet::Cell& c = p.celula(i, campo);
            if (c.isEmpty()) continue;
            const QDate d = DataCelula(c);
            // A filled cell that is neither a date nor a readable text fails here, and so does a
            // date before the minimum: 31/12/1899 is reported, 01/01/1900 passes.
            if (!d.isValid() || d < kMinima)
                r << vl(" A coluna ") + campo + vl(" possui uma data inválida : Linha = ") + QString::number(linhaPlanilha);
        }
        const QString processo = p.texto(i, vl("Pasta.Processo"));
        const QString distribuicao = p.texto(i, vl("Distribuicao.Processo"));
        // The texts are compared exactly, so the same number punctuated differently is reported. A
        // blank distribution number is accepted.
        if (!distribuicao.isEmpty() && distribuicao != processo)
            r << vl(" O número do processo Pasta(") + processo + vl(") está diferente da Distribuição(") + distribuicao +
                     vl(") : Linha = ") + QString::number(linhaPlanilha);
        if (o.validaCnj && !processo.isEmpty() && !core::ValidaNumeroCNJ(processo))
            r << vl("Número do processo inválido.") + processo + vl(" Linha ( ") + QString::number(linhaPlanilha) + vl(" )");
    }
    return r;
}

QString MensagemLayoutInvalido(const QStringList& ausentes)
{
    QString m = vl("ATENÇÃO : O layout está inválido, os campos abaixo não se encontram na planilha -> \r");
    for (const QString& a : ausentes) m += vl("* ") + a + QLatin1Char('\r');
    return m;
}

QString MensagemCamposDesconhecidos(const QStringList& desconhecidos)
{
    return vl("Atenção !\rOs campos abaixo não fazem parte do layout, os mesmos não serão importados ! \r") +
           desconhecidos.join(QLatin1Char('\r')) + vl("\r") + vl("Deseja continuar ?");
}

QString MensagemInconsistencias(const QStringList& problemas)
{
    return vl("Planilha contêm  Inconsistência nos dados => \r") + problemas.join(QLatin1Char('\r'));
}

} // namespace lavrix::case_intake
