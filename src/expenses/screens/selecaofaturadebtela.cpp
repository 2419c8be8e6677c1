/*
 * Turns the expenses listed on the invoicing screen into dialog lines and shows the selection
 * dialog modally in one of its two modes. Both entry points create the dialog by name, prepare it
 * through its interface before showing it, and return without effect when creation gives no
 * widget.
 */
#include "expenses/screens/selecaofaturadebtela.h"

#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "core/routines/numeros.h"
#include "expenses/rules/debite.h"
#include "expenses/screens/telaselecaodebites.h"
#include "expenses/screens/tform_faturadeb.h"
#include "ui_common/screenregistry.h"

namespace lavrix::expenses {

namespace {

// With soAguardando, expenses whose status ListadoAguardandoDocumento rejects are left out;
// otherwise each one becomes a line, in list order. A date of 5 March 2024 is written
// "05/03/2024".
QList<LinhaSelecaoDebite> linhasSelecaoFaturaDeb(const TForm_FaturaDeb& t, bool soAguardando)
{
    QList<LinhaSelecaoDebite> linhas;
    for (const DebiteFatura& d : t.debites()) {
        if (soAguardando && !ListadoAguardandoDocumento(d.status)) continue;
        linhas << LinhaSelecaoDebite{QString::number(d.numero), d.cliExt, d.data.date().toString(QStringLiteral("dd/MM/yyyy")),
                                     core::FormataDecimais(2, true, d.valorT.toDouble()), d.statusExt, d.status};
    }
    return linhas;
}

} // namespace

void SelecionaDebitesDaTela(TForm_FaturaDeb& t)
{
    if (!t.listaAberta() || t.debites().empty()) return;
    TelaSelecaoDebites* selecao = nullptr;
    QWidget* w = ui_common::createScreenWith(QStringLiteral("TFrm_Faturamento_Debite_Selecionar"), &t, selecao);
    if (!w) return;
    // selecao is filled by createScreenWith, so it is used only after the check on w.
    selecao->preparaSelecao(linhasSelecaoFaturaDeb(t, false), &t);
    ui_common::showModal(w);
}

void AguardandoDocumentosDaTela(TForm_FaturaDeb& t)
{
    if (!core::VerificaAcesso(QString::fromLatin1(core::access::DebiteAguardandoDocumento))) return;
    TelaSelecaoDebites* selecao = nullptr;
    QWidget* w = ui_common::createScreenWith(QStringLiteral("TFrm_Faturamento_Debite_Selecionar"), &t, selecao);
    if (!w) return;
    selecao->preparaAlteracaoStatus(linhasSelecaoFaturaDeb(t, true));
    ui_common::showModal(w);
    // Reached once the modal dialog has closed, whatever the user did in it, so the list is read
    // again even when no status changed.
    core::datamGer().IniciaStatusDebite();
    t.RestringeDebitesSelecionados(t.NumerosRestritos);
}

} // namespace lavrix::expenses
