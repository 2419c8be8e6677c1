#pragma once
// The movement-code registry's statements: the search, the guarded update and
// delete of a code (the row found by its old values, so another user's change
// is never overwritten), the links that keep a code, the satellite lists of a
// code and the security-group blocks.
#include "platform/db/database.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace lavrix::db {
class RecordSet;
}

namespace lavrix::catalogues {

inline const QString kCodigoCodMov = QStringLiteral("Codigo");
constexpr int kTamanhoCodigoCodMov = 15;

// The search of the registry.
struct FiltroCodMov {
    QString codigo;          // prefix
    QString descricao;       // contained
    QString setor;           // prefix
    bool porVinculoSetor = false; // the sector through the code-sector links
    // Empty type only, one type, or any type.
    enum class Tipo { Vazio, Um, Todos } tipo = Tipo::Todos;
    QString tipoMov;         // with Tipo::Um
    bool somenteComFormulario = false;
    enum class Ordem { Codigo, Descricao, Setor } ordem = Ordem::Codigo;
};

// The registry's record set of codes: its update and delete statements guarded
// by the old values, the key and the table; the search sets its text.
void PreparaRegistroCodMov(db::RecordSet& t);
// Closes the record set and reopens it with the search.
void PesquisaCodMov(db::RecordSet& t, const FiltroCodMov& filtro);
// The code and the CM_Id of the current row (empty, or null while inserting).
QString CodigoCodMovAtual(const db::RecordSet& t);
QVariant IdCodMovAtual(const db::RecordSet& t);
// A new code's starting values.
void IniciaNovoCodMov(db::RecordSet& t);
// Whether the current row still holds the values it was read with.
bool CodMovInalterado(const db::RecordSet& t);

// What keeps a code from being deleted.
struct VinculosCodMov {
    bool decisoes = false;
    bool setores = false;
    bool prazosAutomaticos = false;
    bool algum() const { return decisoes || setores || prazosAutomaticos; }
};
VinculosCodMov VinculosDoCodMov(db::Database& base, const QString& codigo);

// Gives the movements already posted with the code the new correction index.
void AtualizaIndiceMovimentacoes(db::Database& base, const QString& codigo, const QString& indice);

// Read-only record sets of the screen, owned by `dono`.
db::RecordSet* NovaListaDecisoesCodMov(const db::Database& base, QObject* dono);  // param :codigo
db::RecordSet* NovaListaSetoresCodMov(const db::Database& base, QObject* dono);   // param :codigo
db::RecordSet* NovaListaCodigosPorDescricao(const db::Database& base, QObject* dono);
db::RecordSet* NovaListaFases(const db::Database& base, QObject* dono);
db::RecordSet* NovaListaInstancias(const db::Database& base, QObject* dono);
db::RecordSet* NovaListaGruposSeguranca(const db::Database& base, QObject* dono);
// The standard texts of a code (param :cod, the CM_Id), editable.
db::RecordSet* NovosTextosCodMov(const db::Database& base, QObject* dono);

// The security groups barred from complying with or from moving the
// deadlines of a code.
enum class BloqueioCodMov { Cumprir, Alterar };
QString ChaveBloqueio(BloqueioCodMov b);
// The block rows of a code with the group's name (param :IdCodigoMov).
db::RecordSet* NovosBloqueiosCodMov(const db::Database& base, BloqueioCodMov b, QObject* dono);
// Throws the database's refusal when the group is linked already.
void InsereBloqueio(db::Database& base, BloqueioCodMov b, const QVariant& cmId, int gsId);
void ApagaBloqueio(db::Database& base, BloqueioCodMov b, const QVariant& id);

} // namespace lavrix::catalogues
