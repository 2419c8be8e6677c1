#pragma once
// The save of the folder record: the save button's command, the steps that
// run with the written row (the first physical folder, the monitoring rule,
// the synchronisation detach, the contract-limit mail) and after it (the
// audit rows, finding the saved folder again), and the save errors told by
// kind. It owns what the save check leaves pending between them.
#include "folders/record/pendenciasgravacaopasta.h"
#include "platform/db/database.h"

#include <QString>
#include <exception>

namespace lavrix::folders {

class Tpastas;

class SalvamentoPasta {
public:
    explicit SalvamentoPasta(Tpastas& pasta) : m_pasta(pasta) {}

    // "&Gravar Pasta" (Tpastas::Gravar).
    bool grava();

    // The record's events around the write.
    void antesGravar();
    void aposEscrever();
    void aposGravar();

    // What the numbered save shares with the save button: the status marks
    // and the key before the write, the errors by kind, the steps after a
    // stored row; a retry of a write whose check already ran skips it.
    void preparaGravacao();
    void trataErro(const std::exception& e);
    void aposGravarBotao(db::Database& db, const QString& codigo);
    void setSemVerificacao(bool sem) { m_semVerificacao = sem; }
    PendenciasGravacaoPasta& pendencias() { return m_pend; }

private:
    Tpastas& m_pasta;
    PendenciasGravacaoPasta m_pend;
    bool m_semVerificacao = false;
};

} // namespace lavrix::folders
