#pragma once
// The data tab's field rules: what leaving the lawyer, the client, the
// folder, the account and the sector does to the entry being typed, the
// start and end times as typed, the service type a picker may give, and
// which rows the lawyer, sector and service-type lists offer. Each rule
// adjusts the entry and answers what the screen must show or ask.
#include "timesheets/data/camposdadosficha.h"
#include "timesheets/data/fichatempo.h"

#include <QTime>
#include <optional>

namespace lavrix::timesheets {

struct ContextoCamposFicha {
    QString instalacao;
    bool inserindo = false;
    bool fichaSimplificada = false;            // settings row FichaTempoSimplificada
    bool utilizaSetorCustoAdvogado = false;    // parameter
    bool pesquisarCtaIdentAntesCliente = false; // parameter
    bool clienteSetor = false;                 // settings row cliente_setor
    std::optional<QStringList> setoresPerfil;  // the profile's sectors for time-sheet searches
};

// Leaving the lawyer, whose sector is `setorAdvogado`.
void SaidaAdvogado(const ContextoCamposFicha& c, FichaTempo& f, const QString& setorAdvogado);

struct DesfechoSaidaCliente {
    QString aviso;                      // the description-language label; empty: none
    bool recarregaSolicitantes = false; // the client changed: its contacts are the requesters
    bool focaConta = false;             // the focus moves to the account
};
// Leaving the client (also after another screen filled the entry);
// `clienteAnterior` is the client whose requesters the screen holds.
DesfechoSaidaCliente SaidaCliente(db::Database& db, const ContextoCamposFicha& c, FichaTempo& f, const QString& clienteAnterior);

struct DesfechoSaidaPasta {
    std::optional<QString> erro; // the folder was not found: the focus stays
    QString descricao;           // shown beside the field
};
// Leaving the folder, typed as `f.pasta`.
DesfechoSaidaPasta SaidaPasta(db::Database& db, const ContextoCamposFicha& c, FichaTempo& f, const QString& setorAdvogado);

struct DesfechoConta {
    std::optional<QString> erro;
    QStringList clientes; // several clients have the account: the user picks one of them
};
// The account chosen or typed: without a client it finds the client (with
// PesquisarCtaIdentAntesCliente) or refuses.
DesfechoConta SaidaConta(db::Database& db, const ContextoCamposFicha& c, FichaTempo& f);
// Whether the account may be looked for now (a client, or the parameter).
std::optional<QString> RecusaContaSemCliente(const ContextoCamposFicha& c, const FichaTempo& f);

// Leaving the sector: the sector kept, or empty when the installation clears
// an inactive or unknown one.
QString SaidaSetor(const QString& instalacao, const QString& setor, std::optional<bool> ativo);

// A start or end time as typed ("hh:mm" without the colon allowed).
struct HoraDigitada {
    enum Acao { Limpa, Mantem, Define } acao = Limpa;
    QTime hora;
};
HoraDigitada LeHoraDigitada(const QString& texto);

// A service type a picker gives: the refusal of an inactive one, or nothing.
std::optional<QString> RecusaTipoServico(std::optional<bool> ativo);

// The lists' offered rows.
bool AdvogadoOferecido(const QString& instalacao, const ItemListaFicha& a, const std::optional<QStringList>& perfil);
bool SetorOferecido(const QString& instalacao, bool somenteAtivos, const ItemListaFicha& s, const std::optional<QStringList>& perfil);
// `vinculados`: the types linked to the entry's movement (empty: every active type).
bool TipoServicoOferecido(const ItemListaFicha& t, const QStringList& vinculados);

} // namespace lavrix::timesheets
