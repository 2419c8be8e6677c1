#pragma once
// What the client registry writes: the installation-profile variants of the
// screen in one table, the billing-address check, the checks that run before
// every write of a client, deletion, the change of a client's code, the
// status changes and the supplier side, and the lawyer of the same code.
#include "platform/dataset/recordset.h"
#include "platform/db/database.h"

#include <QString>
#include <QStringList>

class QWidget;

namespace lavrix::registries {

// What an installation profile changes in the client registry. The rows of
// one table (cliente_regras_gravacao.cpp) give each profile its variants.
struct VarianteCliente {
    bool colunaContrato = false;        // contract number column of the identifier accounts
    bool classificacao = false;         // client classification (record and search)
    bool outraParte = false;            // captions "Outra Parte"
    bool velden = false;                // ventures multi-selection, phone password, segment required
    bool semPlantas = false;            // no "Plantas / Unidade" tab
    bool acessoRestrito = false;        // group "Acesso a área restrita"
    bool nfse = false;                  // group "NFSe" with the municipality
    bool contaBancariaPropria = false;  // Marvik: bank account controls, own account on insert
    bool shortCodeSomenteLeitura = false;
    bool unidadeTravada = false;        // unit combo and button disabled
    bool contaBancariaSomenteLeitura = false; // Quillon: account shown read-only
    bool capaFatura = false;            // invoice cover controls; "Empreendimento" reads "Classificação"
    bool ulmo = false;                  // default accounting codes of clients and suppliers
    bool semUnidadePadrao = false;      // a new client does not take the user's unit
    bool shortCodeOpcional = false;     // step "folder number must be filled" skipped
    bool shortCodeUnicoMarvik = false;  // a new row's Short_code may not exist
    bool exclusaoSimples = false;       // delete without the supplier question
    QString msgErroExclusao = QStringLiteral("Ocorreu um erro ao apagar o cliente.");
    const char* acessoApagar = nullptr; // the delete code of the profile
    bool erroAcessoApagar = true;       // the extra error box after a refused delete
    bool dravik = false;                // prospect variants of the access codes
};
VarianteCliente VarianteDoPerfil(const QString& perfil);

// The access codes of the registry's operations under a profile and mode.
const char* AcessoInserirCliente(const QString& perfil, int modo);
const char* AcessoEditarCliente(const QString& perfil, int modo);
const char* AcessoNumerarCliente(const QString& perfil, int modo);

// The six main address fields and their billing twins.
extern const QStringList CamposEndereco;
extern const QStringList CamposEnderecoCobranca;
// Copies the main address, number and complement into the billing columns.
void CopiaEnderecoCobranca(db::RecordSet& r);
// The billing-address check of a save: true to go on (a complete billing
// address; an empty one with a complete main address, copied after the
// message; or an incomplete one the user accepts).
bool ClassificaEnderecoCobranca(db::RecordSet& r);

// What the checks of a save need besides the record.
struct ContextoGravacaoCliente {
    QString perfil;
    int modo = 1;
    QString codigoInicial;      // the code when editing began
    QWidget* form = nullptr;    // for the mandatory fields (none: skipped)
    QString usuario;
};
// The checks before a client row is written, in their order, with what they
// change in the row (trimmed code, hashed portal password, the renamed code,
// portal users, audit rows). A refusal has told the user and throws
// ui::Abort; the caller runs the save in one transaction, so a refusal after
// the code was renamed leaves nothing of it.
void ValidaGravacaoCliente(db::Database& db, db::RecordSet& r, const ContextoGravacaoCliente& c);

// The lawyer of the client's code: the code is a valid CPF or CNPJ and
// Rirod_Advogado holds it.
bool AdvogadoMesmoCodigo(db::Database& db, const QString& codigo);
// After a write: asks to copy the client's name, address and telephones to
// the lawyer of the same code when any of them differs; Yes copies them.
void SincronizaClienteAdvogado(db::Database& db, const QString& codigo);

enum class ResultadoExclusao { Cancelado, Recusado, Apagado, MantidoComoFornecedor, Falhou };
// "&Apagar" on the client (after the access checks): the question, the
// supplier question for a client that is also a supplier, the link guard and
// the delete (audit "Apagar"), all told to the user.
ResultadoExclusao ExcluiCliente(db::Database& db, const QString& codigo, const QString& perfil);

// "Trocar Código Cli." after the input box: the code rule, the size, the
// duplicate, the question and the rename. True when the code changed.
bool TrocaCodigoCliente(db::Database& db, const QString& antigo, const QString& novo, bool ing, int cliCnpj);

// The status changes and the supplier side; true when the row changed.
bool AtivaCliente(db::Database& db, const QString& codigo);
bool AtivaProspect(db::Database& db, const QString& codigo);
bool SomenteCliente(db::Database& db, const QString& codigo);
bool CopiaParaFornecedor(db::Database& db, const QString& codigo, const QString& perfil);

} // namespace lavrix::registries
