#pragma once
// What happens around the write of a movement of the folder screen: the new
// row's defaults, the checks and fills before the write (each refusal with
// its message aborts the write), and the audit rows and the new-movement
// rules inside the write's transaction.
#include "folders/rules/diferencaspasta.h"

#include <QString>

namespace lavrix::db {
class RecordSet;
}

namespace lavrix::folders {

class ContextoPasta;
class ListasMovimentacao;
class PainelCamposMovimentacao;

class GravacaoMovimentacao {
public:
    GravacaoMovimentacao(ContextoPasta& tela, const ListasMovimentacao& listas);

    // The folder's defaults on a new row; aborts when the installation wants
    // a lawsuit and the folder has none. campos (may be null): the panel
    // whose date picker shows today.
    void novoRegistro(db::RecordSet& ds, PainelCamposMovimentacao* campos);
    // The checks and fills before the write; campos (may be null) gets the
    // focus of a missing decision and checks its mandatory fields.
    void antesPost(db::RecordSet& ds, PainelCamposMovimentacao* campos);
    // Inside the write's transaction, after the row is stored.
    void aposEscrita(db::RecordSet& ds);

private:
    QString pasta() const;
    bool diferenca(DiferencaPasta d) const;
    QString credDebDe(db::RecordSet& ds, const QString& codigo) const;

    ContextoPasta& m_tela;
    const ListasMovimentacao& m_listas;
    bool m_inserido = false;
    bool m_avisoPublicadorAceito = false;
};

} // namespace lavrix::folders
