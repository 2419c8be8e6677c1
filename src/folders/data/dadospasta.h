#pragma once
// The folder record's own statements: the settings its save check reads,
// the rows written with a new folder, the contract-limit counts and mail,
// the client reference numbering, the server clock of the change stamp and
// the folder's own rows removed with it. Column names live here; the record
// and its rules speak in the typed values below.
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <optional>

namespace lavrix::folders {

// A stored folder as the rules and the tabs read it outside the folder
// record (Rirod_Pastas).
struct Pasta {
    int id = 0;           // id_pasta
    QString codigo;       // Codigo_Comp, the folder's key
    QString cliente;
    QString descricao;
    QString status;
    QString contrato;
    QDate cadastro;       // Dt_Cad
    lavrix::Currency valorCausa;
    QString litisconsorcio;
    QString chaveSync;    // empty when the folder is not synchronised
    // The loan mark; unset until a loan of its physical folders was seen.
    std::optional<bool> emprestada;
};

// The folder settings of the settings row (Rirod_Default_) the save check reads.
struct ConfiguracaoPasta {
    bool obrigaUnidade = false;
    bool obrigaContrato = false;
    bool outraParteObrigatoria = false;
    bool setorCusto = false;
    bool segAltaPastas = false;
    int pastaVObjeto = 0;
    bool varaSeparada = false;
    bool usaNovaDistribuicao = false;
    QString setorOutraParte;
};

// The cost sector as the save check reads it (Rirod_Setor).
struct SetorPasta {
    QString descricao;
    bool ativo = false;          // a sector without the mark is inactive
    QString campoLivre;          // Flag_CampoLivre: "1".."3" or "ConfigN"
    QString valorCampoLivre;     // Flag_ValorCampoLivre
};

// What the contract-limit mail tells and where it goes.
struct LimiteContratoPasta {
    // The contract's active folders other than this one, plus this one.
    qint64 cadastradas = 0;
    // NumLimitePastas of the contract, as stored.
    QString limite;
    // The mail configuration of the limit warning (NULL when none).
    QVariant codigoConfig;
};

// One mail queued with the folder (Rirod_EnvioEmail, module "Pastas").
struct AvisoPasta {
    QString destinatarios;
    QString assunto;
    QString mensagem;
    QString usuario;
    QString identificacao;
    QVariant codigoConfig;
};

namespace dados {

// The folder of that key / of that id; nullopt when there is none.
std::optional<Pasta> lePasta(db::Database& db, const QString& codigo);
std::optional<Pasta> lePastaPorId(db::Database& db, int id);
// The loan mark of the folder.
void gravaPastaEmprestada(db::Database& db, const QString& codigo, bool emprestada);

// Defaults (all off) when the settings row is missing.
ConfiguracaoPasta configuracaoPasta(db::Database& db);

// The sector of that code; nullopt when there is none.
std::optional<SetorPasta> setorPasta(db::Database& db, const QString& codigo);
// Whether the folder has a lawsuit (a distribution row).
bool pastaTemDistribuicao(db::Database& db, const QString& pasta);
// Whether the client works with identifier accounts (its PConta mark).
bool clienteUsaContaIdent(db::Database& db, const QString& cliente);
// Whether the client has an identifier account for that cost sector (or for
// any sector, where the accounts have none); false without the account table.
bool clienteTemContaIdent(db::Database& db, const QString& cliente, const QString& setor);
// The client's company name (Razao); empty when none.
QString razaoCliente(db::Database& db, const QString& cliente);
// The description of the project type; empty when none.
QString descricaoTipoProjeto(db::Database& db, const QString& tipo);
// The description of the court-division type; empty when none.
QString descricaoTipoVara(db::Database& db, const QString& tipo);

// Inserts a new folder row with these columns (names of Rirod_Pastas;
// Codigo_Comp required) in the caller's transaction; the database fills
// the change stamp. An unknown column is refused with std::invalid_argument;
// a folder code already taken raises the unique violation, so a numbered
// save can number again.
void inserePasta(db::Database& db, const QVariantMap& colunas);

// The first physical folder of a new folder: volume "1", active, the cost
// sector's description as its text, stamped now.
void inserePastaFisicaInicial(db::Database& db, const QString& pasta, const QString& descricaoSetor);

LimiteContratoPasta limiteContratoPasta(db::Database& db, const QString& contrato, const QString& pasta);
// Queued pending, stamped now.
void enfileiraAvisoPasta(db::Database& db, const AvisoPasta& aviso);

// The active clients whose identifier accounts carry that code, in the order
// read; empty without the identifier-account table.
QStringList clientesAtivosContaIdent(db::Database& db, const QString& conta);

// The greatest client reference made of digits only (0 when none).
qint64 maiorReferenciaCliente(db::Database& db);

// The database server's clock (the workstation's when it answers no time).
QDateTime agoraServidor(db::Database& db);

// The rows of the folder's own tables, children before their parents.
void apagaLinhasPropriasPasta(db::Database& db, const QString& pasta);

} // namespace dados
} // namespace lavrix::folders
