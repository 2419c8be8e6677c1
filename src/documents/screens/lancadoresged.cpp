/*
 * Opens a separate document screen for a record that demands a document. Both launchers share
 * abreTelaObrigatoriaGed, which loads the record, and then put the screen into their mandatory
 * state. They return true once it is set up; the outcome arrives later through the callbacks.
 */
#include "documents/screens/lancadoresged.h"

#include "documents/rules/insercaoged.h"
#include "documents/screens/tfrm_gedmain.h"

namespace lavrix::documents {

namespace {
TFrm_gedmain* abreTelaObrigatoriaGed(QWidget* pai, const QString& tabela, const QString& codigo, int idDono)
{
    auto* tela = new TFrm_gedmain(pai);
    tela->setWindowFlags(Qt::Window);
    // The window frees itself on closing, so the pointer must not be kept beyond the set-up.
    tela->setAttribute(Qt::WA_DeleteOnClose);
    tela->show();
    tela->raise();
    tela->IniciaExt(tabela, codigo, 0, idDono);
    return tela;
}
} // namespace

bool LancadorGedMovimentacaoGed::abre(QWidget* pai, const core::EntradaAcompanhamento& entrada, const core::AvisosAcompanhamento& avisos)
{
    TFrm_gedmain* tela = abreTelaObrigatoriaGed(pai, QStringLiteral("Pastas"), entrada.pasta, entrada.movimentacao);
    tela->IniciaObrigatorio(estado_ged_obrigatorio::Movimentacao, entrada.pasta, entrada.movimentacao, avisos.gravadaOuCancelada,
                            avisos.fechada);
    return true;
}

bool LancadorGedRegistroGed::abre(QWidget* pai, const QString& dono, const QString& numero, std::function<void()> fechada)
{
    TFrm_gedmain* tela = abreTelaObrigatoriaGed(pai, dono, numero, 0);
    tela->IniciaObrigatorio(estado_ged_obrigatorio::Debite, QString(), 0, {}, std::move(fechada));
    return true;
}

} // namespace lavrix::documents
