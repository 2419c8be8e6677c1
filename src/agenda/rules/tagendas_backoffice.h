#pragma once
// The back office of service orders: who may delegate, accept, refuse,
// clone, validate, send back or gloss an order, the transitions themselves
// (each writes the order through the deadline write service and its
// correspondent-history row in one transaction) and the history row.
#include "agenda/rules/gravacaoprazo.h"
#include "platform/db/database.h"

#include <QString>
#include <functional>
#include <optional>

namespace lavrix::agenda {

// Who is asking: my lawyer code, whether my lawyer is in a back-office
// group and whether the agenda administrator check passes.
struct PerfilBackOffice {
    QString eu;
    bool backOffice = false;
    bool admin = false;
};

// The permission rules of an order; dono is its Advogado_or.
bool PodeDelegar(const PerfilBackOffice& p, int subStatus, const QString& dono);
bool PodeAceitar(const PerfilBackOffice& p, int subStatus, const QString& dono);
bool PodeRecusar(const PerfilBackOffice& p, int subStatus, const QString& dono);
bool PodeClonar(const PerfilBackOffice& p, int status, int subStatus, const QString& dono);
// Validar, Persistir and Glosar share one rule.
bool PodeValidar(const PerfilBackOffice& p, int status, int subStatus, const QString& dono);

// One row of Rirod_Correspondente_Hist; texts are written only when not
// empty, sub-status and previous order only when positive.
struct HistoricoCorrespondente {
    int ident = 0;
    int status = 0;
    int subStatus = 0;
    int anterior = 0;
    QString descricao, justificativa, correspondente, dono, solicitante;
};

class TAgendas_BackOffice {
public:
    // usuario.acesso answers the administrator check; usuario.advogado is me.
    TAgendas_BackOffice(db::Database db, UsuarioPrazo usuario);
    // meuAdvogado: my lawyer code; admin: the agenda administrator check.
    TAgendas_BackOffice(db::Database db, const QString& meuAdvogado, bool admin);

    bool UsuarioBackOffice() const { return m_perfil.backOffice; }
    const PerfilBackOffice& perfil() const { return m_perfil; }
    // Whether the lawyer's group is a back-office group; the last answer is kept.
    bool EhBackOffice(const QString& advogado);

    // The permission rules for me.
    bool PodeDelegar(int subStatus, const QString& dono) const { return agenda::PodeDelegar(m_perfil, subStatus, dono); }
    bool PodeAceitar(int subStatus, const QString& dono) const { return agenda::PodeAceitar(m_perfil, subStatus, dono); }
    bool PodeRecusar(int subStatus, const QString& dono) const { return agenda::PodeRecusar(m_perfil, subStatus, dono); }
    bool PodeClonar(int status, int subStatus, const QString& dono) const
    {
        return agenda::PodeClonar(m_perfil, status, subStatus, dono);
    }
    bool PodeValidar(int status, int subStatus, const QString& dono) const
    {
        return agenda::PodeValidar(m_perfil, status, subStatus, dono);
    }
    bool PodePersistir(int status, int subStatus, const QString& dono) const { return PodeValidar(status, subStatus, dono); }
    bool PodeGlosar(int status, int subStatus, const QString& dono) const { return PodeValidar(status, subStatus, dono); }

    // The transitions; false (0 for the clone) when the order is not a
    // back-office order or the permission rule does not hold, nothing written.
    bool Aceitar(int ident);
    bool Recusar(int ident, const QString& justificativa);
    bool Persistir(int ident, const QString& justificativa);
    // Cancels the order and creates its clone at 0 / 11 with the order's
    // document links; the clone's number.
    int Clonar(int ident);
    // History of an order just requested from its correspondent (0 / 30).
    bool RegistraSolicitacao(int ident);
    // History of a glossed order (1 / 90).
    bool RegistraGlosa(int ident, const QString& justificativa);
    // "(" + the correspondent's price for the order's service + ")" when
    // the order may be delegated and the active lawyer prices that service
    // in the folder's state and district (or generically); empty otherwise.
    QString PrecoServico(int ident, const QString& correspondente);

    void GravaHistorico(const HistoricoCorrespondente& h);

    // Runs inside the clone's transaction right after the clone's insert
    // (tests put another user's concurrent write there).
    void setAposInserirClone(std::function<void(int clone)> f) { m_aposInserirClone = std::move(f); }

private:
    QString nomeAdvogado(const QString& codigo);

    db::Database m_db;
    UsuarioPrazo m_usuario;
    PerfilBackOffice m_perfil;
    QString m_ultimoCodigo;
    bool m_ultimaResposta = false;
    std::function<void(int)> m_aposInserirClone;
};

// "Glosar Providência" after its question: the refusal message (an entry
// already invoiced), or nullopt. Nothing is written for an entry already
// "Glosado". glosado tells whether this call glossed it.
std::optional<QString> GlosaProvidencia(db::Database& db, int ident, const UsuarioPrazo& usuario, bool* glosado = nullptr);

} // namespace lavrix::agenda
