/*
 * Writes the worksheet's lines into an XLSX workbook with a single sheet: captions on row 0, one
 * row per line from row 1. The caption list sets the number of columns, and each row's values are
 * built in that same order. Column widths grow while cells are written and are applied at the end,
 * before the workbook is closed.
 */
#include "billing/rules/exportacaofatcont.h"

#include "platform/spreadsheet/xlsxwriter.h"
#include "platform/text/texthelpers.h"

#include <algorithm>

namespace lavrix::billing {

using ::lavrix::text::s;

QStringList CabecalhosExportacaoFatCont(bool porConta)
{
    if (porConta) return {s("CLIENTE"), s("CONTA IDENTIFICADORA"), s("SETOR"), s("VALOR"), s("DESCRIÇÃO")};
    return {s("CLIENTE"), s("SETOR"), s("VALOR"), s("DESCRIÇÃO")};
}

void ExportaPlanilhaFatCont(const QString& caminho, const std::vector<LinhaPlanilha>& linhas, bool porConta)
{
    spreadsheet::XlsxWriter livro(caminho);
    spreadsheet::XlsxSheet& folha = livro.addSheet();
    const QStringList cabecalhos = CabecalhosExportacaoFatCont(porConta);
    // One width per caption. A value added to the rows without its caption would index past the
    // end of this vector.
    std::vector<int> larguras(cabecalhos.size(), 0);
    for (int c = 0; c < cabecalhos.size(); ++c) {
        spreadsheet::CellStyle estilo;
        estilo.fill = 0xC0C0C0;
        estilo.font = 0xFF0000;
        estilo.centred = c < 3;
        folha.writeStyled(0, c, cabecalhos[c], estilo);
        larguras[c] = int(cabecalhos[c].size());
    }
    spreadsheet::CellStyle reais;
    reais.numberFormat = s("R$ #,##0.00_);(R$ #,##0.00)");
    int linha = 1;
    for (const LinhaPlanilha& l : linhas) {
        // The client's name and, below, the sector's long name are preferred; the code stands in
        // when they are empty.
        QList<QVariant> valores{l.nomeCli.isEmpty() ? l.cliente : l.nomeCli};
        if (porConta) valores << l.prConta;
        valores << (l.setorExt.isEmpty() ? l.setor : l.setorExt);
        // A line without a value yields an empty QVariant, so its cell stays blank instead of
        // showing zero.
        valores << (l.valor ? QVariant::fromValue(*l.valor) : QVariant());
        valores << l.extProcesso;
        for (int c = 0; c < valores.size(); ++c) {
            const QVariant& v = valores[c];
            if (v.metaType() == QMetaType::fromType<Currency>()) {
                folha.writeStyled(linha, c, v, reais);
                // The 5 extra characters leave room for what the number format adds around the
                // digits: 1.234,50 has 8, so it counts as 13.
                larguras[c] = std::max(larguras[c], int(v.value<Currency>().toBr(2).size()) + 5);
            } else if (!v.toString().isEmpty()) {
                folha.writeText(linha, c, v.toString());
                // The longest line of a text that holds several.
                for (const QString& parte : v.toString().split(QChar('\n')))
                    larguras[c] = std::max(larguras[c], int(parte.size()));
            }
        }
        ++linha;
    }
    // Adds 2 characters of margin and stops at 100, so one long description cannot stretch its
    // column without limit.
    for (int c = 0; c < int(larguras.size()); ++c) folha.setColumnWidth(c, std::min(larguras[c] + 2, 100));
    livro.close();
}

} // namespace lavrix::billing
