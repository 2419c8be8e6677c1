#pragma once
// The values a new entry starts with, in the order the screen fills them,
// and the previous entry of the window that the next one carries over.
#include "timesheets/data/fichatempo.h"
#include "timesheets/rules/perfisficha.h"

#include <QDateTime>
#include <QStringList>
#include <optional>

namespace lavrix::timesheets {

// The previous entry inserted in this window.
struct FichaLembrada {
    QDate data;
    QString advogado, cliente, tipo, obs;
    bool existe() const { return data.isValid() && !cliente.isEmpty(); }
};

struct AdvogadoFicha {
    bool cadastrado = false; // in the lawyer list
    QString setor;
    QString unidade;
};

struct ContextoNovaFicha {
    bool modoLista = false;
    bool tarefa = false;
    QDate dataCalendario;
    QDateTime agora;
    QString usuario;
    QString advogadoUsuario;
    QString unidadeUsuario;
    bool todasUnidades = false;
    bool existemUnidades = false;
    bool fichaSimplificada = false;            // settings row FichaTempoSimplificada
    bool utilizaSetorCustoAdvogado = false;    // parameter
    bool pesquisarCtaIdentAntesCliente = false; // parameter
    std::optional<QStringList> setoresPerfil; // the profile's sectors for time-sheet searches
    QString tipoPadrao;                       // the only service type marked padrao
    ComportamentoFicha comportamento;
    FichaLembrada ultima;
};

FichaTempo NovaFicha(const ContextoNovaFicha& c, const AdvogadoFicha& advogado);

// The history line of a new entry.
QString HistoricoInsercao(bool modoLista, const QDateTime& agora, const QString& usuario);

// Edit start: allowed, refused with the access message, or refused silently.
enum class InicioEdicao { Permitida, SemAcesso, Recusada };
InicioEdicao PodeEditar(const FichaTempo& f, const QString& usuario, bool acessoAlterar, bool acessoTodas);

// Whether the data tab may be changed while browsing.
bool DadosEditaveis(const FichaTempo& f, const QString& usuario, bool acessoTodas);

// Delete: what stops it, in order.
enum class RecusaApagar { Nenhuma, NadaSelecionado, SemAcesso, EmCobranca };
RecusaApagar VerificaApagar(const std::optional<FichaTempo>& f, bool acessoApagar, bool bloqueiaEmCobranca);
QString MensagemRecusaApagar(RecusaApagar r);

} // namespace lavrix::timesheets
