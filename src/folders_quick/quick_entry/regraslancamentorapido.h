#pragma once
// The quick folder entry's save checks (in the order the user is told of
// them) and the time sheet it files for the movement, by installation.
#include <QDate>
#include <QString>
#include <optional>

namespace lavrix::folders_quick {

// What the client registry says of the chosen client (absent: the client
// is not in the cached list and its checks are skipped).
struct ClienteLancamento {
    bool exigeConta = false;       // PConta = 1
    bool exigeSolicitante = false; // SolicitanteFT
};

struct DadosLancamentoRapido {
    bool contaInativa = false;   // the chosen identifier account has Ativo "N"
    bool obrigatoriosOk = true;  // every field in the mandatory colour filled
    QString horas;               // worked time "hh:mm"
    QString setor;               // cost sector
    bool exigeDecisao = false;   // the movement code's ObrigaDecisaoMov
    QString decisao;
    bool exigeValor = false;     // the movement code's ObrigaValorMovimentacao
    QString valor;               // the movement value as typed
    std::optional<ClienteLancamento> cliente;
    QString conta;               // chosen identifier account
    QString solicitante;
    QString instalacao;
};

struct RecusaLancamento {
    QString mensagem;
    bool erro = false;  // error box; a warning otherwise
    QString foco;       // objectName of the control to focus, when any
};

// The first check that fails, or nothing.
std::optional<RecusaLancamento> VerificaLancamentoRapido(const DadosLancamentoRapido& d);

// The movement as the time sheet's entry sees it.
struct MovimentoLancamento {
    QString codMov;
    QString descricao;
    QString outraParte;
    QString conta;
    QDate data;
    int ident = 0;
    QString setor;           // the screen's cost sector
    QString advogado;        // the chosen lawyer
    QString setorAdvogado;   // the lawyer's sector
    QString advogadoUsuario; // the logged user's lawyer
    bool setorCustoAdvogado = false; // parameter UtilizaSetorCustoAdvogado
};

struct FichaLancamentoRapido {
    QString obs;
    QDate data;
    int movimentacao = 0;
    QString setor;
    QString advogado;
};

// The time sheet's observation, date, movement, sector and lawyer by
// installation; `hoje` for the installations that date it today.
FichaLancamentoRapido FichaDoLancamento(const QString& instalacao, const MovimentoLancamento& m, const QDate& hoje);

} // namespace lavrix::folders_quick
