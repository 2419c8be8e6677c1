#include "integrations/rules/modelomigracao.h"

#include "platform/spreadsheet/xlsxwriter.h"

#include <QDir>

namespace lavrix::integrations {

namespace {

QString mmU8(const char* t) { return QString::fromUtf8(t); }

using spreadsheet::CellStyle;
using spreadsheet::Validation;

void mmValidaColuna(spreadsheet::XlsxSheet& aba, int col, const DestinoMigracao& d, const CampoModeloMigracao& c)
{
    const QString tipo = c.tipo;
    if (tipo == QLatin1String("varchar")) {
        aba.setColumnFormat(col, 12, QStringLiteral("@"));
        if (!c.aceitaNulo && !c.temPadrao) {
            if (c.temValorFixo)
                aba.validateColumn(col, Validation::list({c.preenchimento},
                                                         mmU8("Valor default é '") + c.preenchimento + QLatin1Char('\'')));
        } else if (c.tamanho > 0) {
            aba.validateColumn(col, Validation::textLengthUpTo(c.tamanho, mmU8("Máximo de ") + QString::number(c.tamanho)
                                                                              + mmU8(" CAracteres")));
        }
        return;
    }
    if (tipo == QLatin1String("int")) {
        if (c.nome.compare(QLatin1String("dbt_cpt_id"), Qt::CaseInsensitive) == 0
            || c.nome.compare(QLatin1String("moeda"), Qt::CaseInsensitive) == 0)
            return;
        for (const ChecagemMigracao& k : d.checagensDe(c.nome, 2))
            if (k.valorEmLista()) {
                const QStringList v = k.valoresLista();
                aba.validateColumn(col, Validation::list(v, mmU8("Informar os valores compreendidos em : ")
                                                                + v.join(QLatin1Char(';'))));
                return;
            }
        aba.validateColumn(col, Validation::wholeNumberUpTo(100000000000.0, mmU8("Números inteiros somente.")));
        return;
    }
    if (tipo == QLatin1String("datetime")) {
        aba.setColumnFormat(col, 12, spreadsheet::invariantNumberFormat(QStringLiteral("dd/mm/aaaa")));
        aba.validateColumn(col, Validation::dateBetween(QDate(1960, 1, 1), QDate(2100, 12, 31), mensagemDataModeloMigracao()));
        return;
    }
    if (tipo == QLatin1String("money") || tipo == QLatin1String("float")) {
        aba.setColumnFormat(col, 14, spreadsheet::invariantNumberFormat(
                                         QStringLiteral("_-* #.##0,00_-;-* #.##0,00_-;_-* \"-\"??_-;_-@_-")));
        aba.validateColumn(col, Validation::decimalUpTo(100000000000.0, mmU8("somente valores válidos")));
        return;
    }
    if (tipo == QLatin1String("bit")) {
        const QStringList v = c.temValorFixo ? QStringList{c.preenchimento} : QStringList{QStringLiteral("0"), QStringLiteral("1")};
        aba.validateColumn(col, Validation::list(v, mmU8("Somente Valores, 0 para NÃO e 1 para SIM")));
    }
}

} // namespace

QString mensagemDataModeloMigracao() { return mmU8("Datas Válidas somente entre o período 01/01/1960 a 31/12/2100"); }

QString gravaModeloMigracao(const DestinoMigracao& d, const QList<CampoModeloMigracao>& campos, const QString& pasta)
{
    const QString caminho = QDir(pasta).filePath(d.tabela + QStringLiteral(".xlsx"));
    spreadsheet::XlsxWriter livro(caminho);
    // The data sheet comes first in the workbook, the help sheet after it.
    spreadsheet::XlsxSheet& dados = livro.addSheet(d.tabela);
    spreadsheet::XlsxSheet& ajuda = livro.addSheet(QStringLiteral("Ajuda"));
    const QStringList titulos{QStringLiteral("Nome do Campo"), QStringLiteral("Preenchimento Automatico"),
                              QStringLiteral("Pode ficar em Branco"), QStringLiteral("Tipo do Campo"),
                              QStringLiteral("Tamanho do Campo")};
    for (int i = 0; i < titulos.size(); ++i) ajuda.writeText(0, i, titulos[i], true);
    CellStyle nome;
    nome.bold = true;
    nome.borders = true;
    nome.font = spreadsheet::rgb(0, 0, 0);
    nome.fill = spreadsheet::rgb(255, 255, 255);
    for (int i = 0; i < campos.size(); ++i) {
        const QStringList linha = campos[i].linhaAjuda();
        ajuda.writeStyled(i + 1, 0, linha[0], nome);
        for (int k = 1; k < linha.size(); ++k)
            if (!linha[k].isEmpty()) ajuda.writeText(i + 1, k, linha[k]);
    }
    ajuda.fitColumns();
    for (int i = 0; i < campos.size(); ++i) {
        const CampoModeloMigracao& c = campos[i];
        CellStyle cab = nome;
        if (c.obrigatorio) {
            cab.font = spreadsheet::rgb(255, 255, 255);
            cab.fill = spreadsheet::rgb(0, 0, 160);
        }
        mmValidaColuna(dados, i, d, c);
        dados.writeStyled(0, i, c.cabecalho, cab);
    }
    dados.fitColumns();
    livro.close();
    return caminho;
}

} // namespace lavrix::integrations
