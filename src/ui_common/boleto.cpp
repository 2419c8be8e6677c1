/*
 * Opens the bank-slip screen by its registered name and hands it one slip: texts and amounts go
 * into edits found by objectName, the rest goes through TelaBoletos, and then the screen runs
 * modally.
 */
#include "ui_common/boleto.h"

#include "core/routines/numeros.h"
#include "platform/ui/prompt.h"
#include "ui_common/screenregistry.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>

namespace lavrix::ui_common {

namespace {

// A name the screen lacks, or one that is not a QLineEdit, is skipped without a message.
void preenche(QWidget* tela, const char* nome, const QString& texto)
{
    if (auto* e = tela->findChild<QLineEdit*>(QString::fromLatin1(nome))) e->setText(texto);
}

} // namespace

bool EmissaoBoletoDisponivel() { return bool(screenFactory(QStringLiteral("TfrmBoletos"))); }

void AbreBoleto(const DadosBoleto& dados, QWidget* parent)
{
    TelaBoletos* tela = nullptr;
    QPointer<QWidget> w = createScreenWith(QStringLiteral("TfrmBoletos"), parent, tela);
    if (!w) return;
    const QString zero = core::FormataDecimais(2, false, 0);
    preenche(w, "edtNumeroTitulo", dados.numeroTitulo);
    preenche(w, "mskDataVencimento", dados.vencimento.toString(QStringLiteral("dd/MM/yyyy")));
    preenche(w, "edtNossoNumeroBco", dados.nossoNumero);
    preenche(w, "edtValorDocto", core::FormataDecimais(2, false, dados.valor.toDouble()));
    preenche(w, "edtOutrosAcrescimos", zero);
    preenche(w, "edtDescAbatimentos", zero);
    preenche(w, "edtOutrasDeducoes", zero);
    tela->defineOrigem(dados.referencias, dados.marcador, dados.tipoOrigem);
    tela->defineCobrados(dados.cprs, dados.pasta);
    tela->DadosCliente(dados.cliente);
    // The rules belong to the selected account, so they are skipped when the account code is not
    // in the list.
    if (tela->selecionaConta(dados.contaBancaria)) tela->AtivaRegraBoleto();
    // The click comes after the account and its rules are set, and before the modal loop starts.
    if (dados.tipoOrigem == 5)
        if (auto* b = w->findChild<QAbstractButton*>(QStringLiteral("btnNossoNumero"))) b->click();
    showModal(w);
}

} // namespace lavrix::ui_common
