/*
 * Picks the header columns out of a sheet, converts a column pair to and from its one-line text,
 * and holds the checks that block the wizard's steps. Each check returns the message of the first
 * condition that fails, so the order of its tests decides what the user reads.
 */
#include "case_utilities/rules/importexcel.h"

namespace lavrix::case_utilities {

CabecalhoImportacao LeCabecalhoImportacao(const spreadsheet::Sheet& sheet)
{
    CabecalhoImportacao out;
    out.ultimaColuna = sheet.columns();
    for (int linha = 0; linha < 9 && linha < sheet.rows(); ++linha) {
        QStringList colunas;
        for (int col = 0; col < sheet.columns(); ++col) {
            const spreadsheet::Cell& c = sheet.cell(linha, col);
            // Empty cells are skipped, so a position in the list is not a sheet column: with A, C
            // and D filled, the list has indexes 0, 1 and 2.
            if (!c.isEmpty()) colunas << c.text.trimmed();
        }
        if (!colunas.isEmpty()) {
            out.colunas = colunas;
            break;
        }
    }
    return out;
}

CabecalhoImportacao LeCabecalhoArquivoImportacao(const QString& path)
{
    return LeCabecalhoImportacao(spreadsheet::readSheet(path, 0));
}

QString TextoAssociacao(const AssociacaoImportacao& a) { return a.planilha + QStringLiteral(" | ") + a.bd; }

AssociacaoImportacao ParteAssociacao(const QString& texto)
{
    const int barra = texto.indexOf(QLatin1Char('|'));
    if (barra < 0) return {texto.trimmed(), {}};
    // Later bars stay in the database part: "Nome | a|b" gives "Nome" and "a|b". Trimming comes
    // before the cut, so leading blanks do not use up the 200 characters.
    return {texto.left(barra).trimmed(), texto.mid(barra + 1).trimmed().left(200)};
}

QString RecusaCriarLayout(const QString& nome, const QStringList& colunas)
{
    if (nome.trimmed().isEmpty()) return QString::fromUtf8("Favor dígitar o nome da importação !");
    if (colunas.isEmpty()) return QString::fromUtf8("Não foi encontrado as colunas da planilha !");
    return {};
}

QString RecusaCampoCalculado(bool parSelecionado, int codigoRegra)
{
    if (!parSelecionado) return QString::fromUtf8("Favor selecionar o campo que deve ser calculado !");
    if (codigoRegra == 0) return QString::fromUtf8("Favor salvar a regra antes de inserir campos calculados e condições !");
    return {};
}

QString RecusaConcluirCalculado(const CampoCalculado& c)
{
    if (c.parametros.isEmpty()) return QString::fromUtf8("Nenhum parâmetro inserido !");
    if (c.sql.trimmed().isEmpty()) return QString::fromUtf8("Nenhuma instrução SQL encontrada !");
    return {};
}

QString RecusaCondicaoImportacao(const QString& condicao, const QString& campo, const QString& comparacao)
{
    if (condicao.isEmpty() || campo.isEmpty() || comparacao.isEmpty())
        return QString::fromUtf8("Favor selecionar as condições !");
    return {};
}

} // namespace lavrix::case_utilities
