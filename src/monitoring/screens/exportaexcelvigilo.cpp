#include "monitoring/screens/exportaexcelvigilo.h"

#include "platform/spreadsheet/xlsxwriter.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/prompt.h"
#include "ui_common/shellopen.h"

#include <QTableWidget>
#include <algorithm>

namespace lavrix::monitoring {

using ::lavrix::text::s;

void EscreveGradeExcel(const QTableWidget* grade, const QString& caminho)
{
    spreadsheet::XlsxWriter livro(caminho);
    spreadsheet::XlsxSheet& folha = livro.addSheet(s("Plan1"));
    for (int c = 0; c < grade->columnCount(); ++c) {
        const QTableWidgetItem* titulo = grade->horizontalHeaderItem(c);
        const QString legenda = titulo ? titulo->text().trimmed() : QString();
        folha.writeText(0, c, legenda);
        qsizetype largura = legenda.size();
        for (int l = 0; l < grade->rowCount(); ++l) {
            const QTableWidgetItem* item = grade->item(l, c);
            const QString texto = item ? item->text() : QString();
            folha.writeText(l + 1, c, texto);
            largura = std::max(largura, texto.size());
        }
        folha.setColumnWidth(c, double(std::min<qsizetype>(largura, 80)) + 2);
    }
    livro.close();
}

void ExportaExcel(const QTableWidget* grade)
{
    const QString caminho = ui::prompts().saveFile(s("Exportando dados do para o Excel"), s("vigilo.xlsx"),
                                                   s("Pasta de trabalho do Excel (*.xlsx)"));
    if (caminho.isEmpty()) return;
    EscreveGradeExcel(grade, caminho);
    ui_common::abreArquivo(caminho);
}

} // namespace lavrix::monitoring
