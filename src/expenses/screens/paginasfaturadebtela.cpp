/*
 * Carries out the work of two pages of the invoicing screen: finding and cancelling an issued
 * invoice, and exporting the listed expenses to a transfer file. The search fills the screen's
 * invoice number, document type, stored texts and totals, which the reprints then use, so it comes
 * before them. The export needs an opened file and a list with a current expense; it writes the
 * file first and only then asks whether to mark or delete the expenses. Rules and database changes
 * are delegated, while these functions gather the input, show the messages and keep the buttons in
 * step with the result.
 */
#include "expenses/screens/paginasfaturadebtela.h"

#include "billing/rules/exportacaofichas.h"
#include "billing/screens/panels/painelexportafichas.h"
#include "core/audit/audit.h"
#include "core/clock.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/numeros.h"
#include "core/session.h"
#include "expenses/rules/ajustefaturadeb.h"
#include "expenses/rules/cancelamentofaturadeb.h"
#include "expenses/rules/exportacaodebites.h"
#include "expenses/screens/impressaofaturadebtela.h"
#include "expenses/screens/painelfiltrosfaturadeb.h"
#include "expenses/screens/panels/painelcancelafaturadeb.h"
#include "expenses/screens/tform_faturadeb.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/prompt.h"
#include "ui_common/comunicaerro.h"
#include "ui_common/screenregistry.h"
#include "ui_common/telabaixascc.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <stdexcept>

namespace lavrix::expenses {

using ::lavrix::text::s;

namespace {

QString lanIpiDeb() { return core::datamGer().sistemaTexto(s("LanIpi")); }

// The client box's client, when it counts: "Ignorar clientes " unchecked,
// the box shown and a client typed.
QString clienteCaixaDeb(const TForm_FaturaDeb& t)
{
    const PainelCancelaFaturaDeb& p = *t.cancela;
    // Tests isHidden instead of visibility, because a widget on a tab that is not current is not
    // visible although nobody hid it. Only a box hidden on purpose is left out.
    if (p.Chq_IgnorarCliente->isChecked() || p.grpClienteCanc->isHidden()) return {};
    return p.edtClienteCanc->text().trimmed();
}

QString figuraDeb(Currency v) { return core::FormataDecimais(2, true, v.toDouble()); }

// For when no stored texts are loaded: the box is unchecked before it is disabled, so a reprint
// cannot be left asking for them.
void semTextosOriginaisDeb(PainelCancelaFaturaDeb& p)
{
    p.cbTextosOriginais->setChecked(false);
    p.cbTextosOriginais->setEnabled(false);
    p.Label14->show();
}

} // namespace

// Searches the typed number and prepares the page for reprinting or cancelling. What the previous
// search left is reset first, so an early return cannot leave its figures, footer unit or stored
// texts behind for another invoice.
void ProcuraFaturaEmitidaDeb(TForm_FaturaDeb& t)
{
    PainelCancelaFaturaDeb& p = *t.cancela;
    const QString numero = p.Edit2->text().trimmed();
    if (numero.isEmpty()) {
        ui::error(s("Preencha o número da Fatura."));
        return;
    }
    p.zeraFiguras();
    t.UnidadeRodape.clear();
    t.TextosOriginais.reset();
    t.FechaTabelas();
    t.ListaFaturaEmitida(numero, clienteCaixaDeb(t));
    const std::vector<DebiteFatura>& debites = t.debites();
    if (!debites.empty() && !p.Chq_IgnorarCliente->isChecked()) {
        for (const DebiteFatura& d : debites) {
            // Rows are compared with the first one: clients 101, 101, 205 stop at the third row.
            // The list is then closed and the client box shown, so the next search can be
            // narrowed. With the clients ignored, this check is skipped and mixed rows stay
            // listed.
            if (d.cliente == debites.front().cliente) continue;
            ui::error(s("Foi encontrada mais de uma Fatura com o mesmo número para clientes diferentes. Favor informar o cliente."));
            p.grpClienteCanc->show();
            t.FechaTabelas();
            p.habilitaAcoes(false);
            return;
        }
    }
    t.StatusBar1Panel2->setText(QString::number(debites.size()));
    p.habilitaAcoes(!debites.empty());
    if (debites.empty()) {
        semTextosOriginaisDeb(p);
        return;
    }
    // Set only once expenses were found, so a search without result does not replace the number.
    t.NumeroFatura = numero;
    t.TipoDocFatura = TipoDocFaturaDeb(t.ajuste(), core::datamGer().LeParametroLogico(s("UltimaFatDeb")));
    const QString outro = t.filtros->Edit7->text().trimmed();
    // The stored texts are looked up for the client that was billed: the other client when that
    // field is filled, else the first expense's client.
    const QString cliente = outro.isEmpty() ? debites.front().cliente : outro;
    const std::optional<TextosFaturaDeb> textos =
        TextosDaFaturaEmitidaDeb(core::database(), {numero, t.TipoDocFatura, lanIpiDeb(), cliente});
    // Expenses without a stored invoice remain listed and the actions stay enabled; only the
    // stored texts and their figures are unavailable.
    if (!textos) {
        p.Le_moeda_fat->clear();
        semTextosOriginaisDeb(p);
        return;
    }
    p.cbTextosOriginais->setEnabled(true);
    p.Label14->hide();
    t.TextosOriginais = textos;
    t.ValorDesconto = textos->valorDesconto;
    // The gross is rebuilt from what is stored: a net of 900.00 with a discount of 100.00 gives
    // 1,000.00.
    t.TotalBruto = textos->valorLiquido + textos->valorDesconto;
    p.Le_moeda_fat->setText(textos->moeda);
    // A multi-currency screen keeps its currency in another box, so the stored one goes to
    // whichever is in use; an empty currency leaves the selection alone.
    if (!textos->moeda.isEmpty()) (t.MultiMoeda ? t.dblMoeda : t.DBLookupComboBox15)->setCurrentText(textos->moeda);
    // Stored texts fill only empty fields, so what is already there is not overwritten.
    if (t.Edit1->text().isEmpty()) t.Edit1->setText(textos->textoDesconto);
    if (t.Edit4->text().isEmpty()) t.Edit4->setText(textos->textoFatura);
    if (t.Edit3->text().isEmpty()) t.Edit3->setText(textos->textoRecibo);
    p.Le_valor_bruto->setText(figuraDeb(t.TotalBruto));
    p.Le_desconto_fatura->setText(figuraDeb(textos->valorDesconto));
    p.Le_valor_liquido->setText(figuraDeb(textos->valorLiquido));
}

// Collects the request from the page and the session, lets CancelaFaturaDeb decide, and updates
// the page by the outcome. Only a completed cancellation closes the list and clears the figures;
// after a refusal they stay.
void CancelaFaturaDebDaTela(TForm_FaturaDeb& t)
{
    PainelCancelaFaturaDeb& p = *t.cancela;
    PedidoCancelamentoFaturaDeb ped;
    ped.chave = {p.Edit2->text().trimmed(),
                 TipoDocFaturaDeb(t.ajuste(), core::datamGer().LeParametroLogico(s("UltimaFatDeb"))), lanIpiDeb(),
                 clienteCaixaDeb(t)};
    ped.clienteVinculado = core::session().clientCode;
    ped.ignorarClientes = p.Chq_IgnorarCliente->isChecked();
    ped.listaAberta = t.listaAberta() && !t.debites().empty();
    // With no current expense, clienteDebite keeps its default instead of reading through a null
    // pointer.
    if (const DebiteFatura* d = t.debiteAtual()) ped.clienteDebite = d->cliente;
    ped.modoCentral = t.ModoCentral;
    ped.usuario = core::session().userCode;
    ped.agora = core::systemClock().now();
    const ResultadoCancelamentoDeb r = CancelaFaturaDeb(core::database(), ped);
    // Shown before the outcome is handled, since an error to report can accompany any of the
    // outcomes.
    if (r.erroComunicar) ui_common::MostraComunicaErro(&t, std::runtime_error(r.erroComunicar->toStdString()), r.detalheErro);
    // Returns before the client box is hidden below, so the user can type the client and cancel
    // again, this time with it in the key.
    if (r.desfecho == DesfechoCancelamentoDeb::InformeCliente) {
        p.grpClienteCanc->show();
        p.edtClienteCanc->setFocus();
        return;
    }
    if (r.desfecho == DesfechoCancelamentoDeb::Cancelada) {
        t.FechaTabelas();
        p.habilitaAcoes(false);
        p.zeraFiguras();
    }
    p.grpClienteCanc->hide();
    p.edtClienteCanc->clear();
}

void EscolheArquivoTransferenciaDeb(TForm_FaturaDeb& t)
{
    // The user's home folder, not a fixed drive.
    QString caminho = ui::prompts().saveFile(s("Arquivo de transferencia"), QDir::homePath(), s("Arquivos Transf (*.Txt)"));
    if (caminho.isEmpty()) return;
    // A name without extension gets one: "lote" becomes "lote.Txt", while "lote.dat" stays as
    // typed.
    if (QFileInfo(caminho).suffix().isEmpty()) caminho += s(".Txt");
    t.exporta->Edit9->setText(caminho);
}

void AbreArquivoTransferenciaDeb(TForm_FaturaDeb& t)
{
    const QString caminho = t.exporta->Edit9->text().trimmed();
    if (caminho.isEmpty()) return;
    // The transfer button follows the result of opening, so it is enabled only with a file ready
    // to write.
    t.exporta->Button1->setEnabled(t.ArquivoTransferencia.abre(caminho));
}

// Writes the listed expenses to the opened file, then marks or deletes them as the installation is
// set. The identifier comes from one reading of the clock and is shared by the records, the
// voucher and the conclusion, which ties them together.
void TransfereDebites(TForm_FaturaDeb& t)
{
    if (!t.listaAberta()) {
        ui::error(s("Abrir arquivo de fichas a transferir antes."));
        return;
    }
    const DebiteFatura* atual = t.debiteAtual();
    if (!atual) {
        ui::error(s("Arquivo não contém dados para transferir."));
        return;
    }
    core::TDatam_Ger& dm = core::datamGer();
    db::Database& db = core::database();
    const QString usuario = core::session().userCode;
    const QDateTime agora = core::systemClock().now();
    const QString identificador = billing::LoteExportacaoFichas(agora);
    const bool transConta = dm.sistemaLogico(s("TransConta"));
    QList<int> numeros;
    for (const DebiteFatura& d : t.debites()) numeros << d.numero;
    const std::vector<DebiteExportado> debites = LeDebitesExportacao(db, numeros);
    std::vector<core::RegistroTransferencia> registros;
    registros.reserve(debites.size());
    for (const DebiteExportado& d : debites) registros.push_back(RegistroExportacaoDebite(d, usuario, identificador, transConta));
    // Disabled before writing, so the same transfer cannot be started twice; opening a file
    // enables it again.
    t.exporta->Button1->setEnabled(false);
    t.ArquivoTransferencia.gravaRegistros(registros);
    // Rebuilt from the expenses actually read, so only those written to the file are marked or
    // deleted, even if the read returned fewer than were listed.
    numeros.clear();
    for (const DebiteExportado& d : debites) numeros << d.numero;

    const QString conta = atual->prConta;
    const QString cliente = atual->cliente;
    if (!dm.sistemaLogico(s("Apaga_Debite_Exportado"))) {
        // By now the file is written. Answering no leaves the expenses unmarked, yet the end of
        // the export is still logged and the list searched again.
        if (ui::confirm(s("Exportação terminada. Confirma o processamento dos debites? (esta operação marcará as fichas como cobradas)"))) {
            if (ui::confirm(s("Deseja imprimir Comprovante?"))) {
                core::GravaSeg(s("ImpComp1/FaturaDeb"), s("Imprimir"), conta, t.NumeroFatura, cliente);
                ImprimeComprovanteExportacaoDeb(t, identificador);
            }
            const ResultadoExportacaoDeb r =
                ConcluiExportacaoDebites(db, numeros, DestinoExportacaoDeb::Marcar, identificador, agora, usuario);
            if (!r.feito) {
                ui::error(r.mensagem);
            } else if (ui::confirm(s("Gerar o Crédito de exportacao em conta corrente ?"))) {
                // Offered only after the marking succeeded, so no credit is raised for expenses
                // that were not processed.
                const CreditoExportacaoDeb credito = CreditoExportacaoDebites(debites, transConta);
                ui_common::TelaBaixasCC* tela = nullptr;
                // The credit window is filled and shown only if the registry could create it;
                // otherwise this step is passed over.
                if (QWidget* w = ui_common::createScreenWith(s("TFrm_baixasCC"), &t, tela)) {
                    tela->inicia(s("R"), credito.texto, credito.cliente, credito.valor);
                    ui_common::showModal(w);
                }
            }
        }
        core::GravaSeg(s("Exportar"), s("Final"), t.NumeroFatura, {}, {});
    } else if (ui::confirm(s("Apagar os debites exportados?"))) {
        // A second confirmation because deletion cannot be undone. Refusing it leaves at once,
        // before the voucher, with no expense deleted.
        if (!ui::confirm(s("Tem certeza que deseja apagar os debites exportados? (esta operação não poderá ser desfeita)"))) return;
        if (ui::confirm(s("Deseja imprimir Comprovante dos debites exportados?"))) {
            core::GravaSeg(s("ImpComp2/FaturaDeb"), s("Imprimir"), conta, t.NumeroFatura, cliente);
            ImprimeComprovanteExportacaoDeb(t, identificador);
        }
        // Comes after the voucher, which is printed while the expenses still exist.
        const ResultadoExportacaoDeb r =
            ConcluiExportacaoDebites(db, numeros, DestinoExportacaoDeb::Apagar, identificador, agora, usuario);
        if (!r.feito) ui::error(r.mensagem);
        else core::GravaSeg(s("Exportar"), s("Apagar"), t.NumeroFatura, {}, {});
    }
    // The processed expenses have changed or are gone, so the list is read again.
    t.RefazPesquisa();
}

} // namespace lavrix::expenses
