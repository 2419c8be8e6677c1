#pragma once
// The check of a folder save, run once per save before the row is written:
// another user's change, the sector under the profile rules, dates, the
// client, permissions and mandatory fields, a new folder's key, the
// identifier account, status changes, settings' mandatory values, group
// codes, the monitoring rule, the other party, folder and lawsuit status
// together, the automatic description, court divisions, lawsuit numbers
// other folders carry, the pole, the client reference, the lawyer of a
// synchronised folder, the stamps, the contract's folder limit and the
// report note. It completes the record's values, refuses by throwing
// ui::Abort after telling the user, and leaves what the write and the steps
// after it must do in the save's pending steps.
namespace lavrix::folders {

class Tpastas;
struct PendenciasGravacaoPasta;

class VerificacaoGravacaoPasta {
public:
    VerificacaoGravacaoPasta(Tpastas& pasta, PendenciasGravacaoPasta& pendencias)
        : m_pasta(pasta), m_pend(pendencias)
    {
    }
    // Runs the check on the record in insert or edit; the pending steps start empty.
    void executa();

private:
    void verificaOutraParte();
    void vinculaStatus();
    void ajustaVaras();
    void verificaNumerosProcesso();
    void verificaAdvogadoSincronia();
    void verificaLimiteContrato();
    void ajustaAnotacao();

    Tpastas& m_pasta;
    PendenciasGravacaoPasta& m_pend;
};

} // namespace lavrix::folders
