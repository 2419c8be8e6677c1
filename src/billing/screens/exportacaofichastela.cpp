/*
 * Exports the listed time sheets to a transfer file and, if the user agrees, marks them as charged
 * and offers a voucher and a credit entry. The steps share the form: a path is chosen, the file is
 * opened, which enables the transfer button, and the transfer writes through that open file. One
 * batch code, made from a single instant, ties the records, the voucher and the marking together.
 */
#include "billing/screens/exportacaofichastela.h"

#include "billing/data/fichasexportadas.h"
#include "billing/rules/exportacaofichas.h"
#include "billing/screens/impressaofaturaficha.h"
#include "billing/screens/panels/painelexportafichas.h"
#include "billing/screens/tform_fatura.h"
#include "core/audit/audit.h"
#include "core/session.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/prompt.h"
#include "ui_common/screenregistry.h"
#include "ui_common/telabaixascc.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

namespace lavrix::billing {

using ::lavrix::text::s;

void EscolheArquivoTransferencia(TForm_Fatura& t)
{
    QString caminho = ui::prompts().saveFile(s("Arquivo de transferencia"), QDir::homePath(), s("Arquivos Transf (*.txt)"));
    if (caminho.isEmpty()) return;
    // A name typed without an extension gets one: "fichas" becomes "fichas.TXT", while
    // "fichas.dat" stays.
    if (QFileInfo(caminho).suffix().isEmpty()) caminho += s(".TXT");
    t.exporta->Edit9->setText(caminho);
}

void AbreArquivoTransferencia(TForm_Fatura& t)
{
    const QString caminho = t.exporta->Edit9->text().trimmed();
    if (caminho.isEmpty()) return;
    // The transfer button follows the result of opening, so a file that fails to open turns it off
    // again.
    t.exporta->Button1->setEnabled(t.ArquivoTransferencia.abre(caminho));
}

void TransfereFichas(TForm_Fatura& t)
{
    t.EmReimpressao = false;
    if (!t.listaAberta()) {
        ui::error(s("Abra o arquivo de fichas antes de transferir."));
        return;
    }
    if (!t.fichaAtual()) {
        ui::error(s("O arquivo não contém dados para transferir."));
        return;
    }
    const QString usuario = core::session().userCode;
    const QDateTime agora = QDateTime::currentDateTime();
    const QString lote = LoteExportacaoFichas(agora);
    // Turned off before writing, so another transfer needs the file to be opened again.
    t.exporta->Button1->setEnabled(false);
    t.ArquivoTransferencia.grava(t.fichas(), usuario, lote);
    // The file is already written at this point. Answering No leaves it in place and skips the
    // marking, the voucher and the credit.
    if (ui::confirm(s("Exportação finalizada! \rConfirma o processamento das fichas? (esta operação marcará as fichas como cobradas)"))) {
        if (ui::confirm(s("Deseja imprimir comprovante?"))) ImprimeComprovanteExportacao(t, lote);
        // Computed from the list while it still holds the exported time sheets; the search at the
        // end reloads it.
        const CreditoExportacao credito = CreditoExportacaoFichas(t.fichas());
        MarcaFichasExportadas(core::database(), credito.numeros, lote, agora, usuario);
        if (ui::confirm(s("Gerar o crédito de exportacao em conta corrente?"))) {
            ui_common::TelaBaixasCC* tela = nullptr;
            if (QWidget* w = ui_common::createScreenWith(s("TFrm_baixasCC"), &t, tela)) {
                tela->inicia(s("R"), credito.texto, credito.cliente, credito.valor);
                ui_common::showModal(w);
            }
        }
    }
    // The audit row and the new search follow either answer.
    core::GravaSeg(s("Exportar"), s("Final"), t.NumeroFaturaImpressa, {}, {});
    t.RefazPesquisa();
}

} // namespace lavrix::billing
