#pragma once
// The labour-case data of a folder without a window: the permanence of a
// working period, the list rules that decide what each labour lookup field
// offers, the deletion of a labour record with its lists and the check of
// the labour data a movement code demands of a folder.
#include "platform/db/database.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace lavrix::folders_quick {

// Name of the labour-case screen, the first part of its rule keys.
inline constexpr const char* kTelaTrabalhista = "Frm_Pastas_Trabalhista";

// Permanence of a working period: empty without a start; "Data inicial
// maior que a final" when the start lies after the end; otherwise years,
// months and days as «1 Ano , 2 Meses e 15 Dias». A missing end is agora.
QString Permanencia(const QDateTime& inicio, const QDateTime& fim, const QDateTime& agora);
// The day and month counts of the permanence (SomaDias, SomaMeses).
int SomaDias(const QDate& inicio, const QDate& fim);
int SomaMeses(const QDate& inicio, const QDate& fim);

// The 23 columns of Rirod_Trabalhista that carry a display label, in the
// table's order, and that label; an unknown column answers itself.
const QStringList& ColunasTrabalhista();
QString RotuloColunaTrabalhista(const QString& coluna);
// The nine columns that point at opposing parties (compared ignoring case).
bool ColunaDeParte(const QString& coluna);

// The six list keys a movement code may demand, with their captions.
struct ChaveLista {
    const char* chave;
    const char* legenda;
};
const QList<ChaveLista>& ChavesListasTrabalhistas();

// One list rule of Rirod_Trabalhista_Config.
struct RegraLista {
    QString codigo;    // "<screen>.<column>"
    QString categoria; // category id (tipo 0) or classification Tipo (tipo 1), as text
    int tipo = -1;     // 0 labour items, 1 opposing parties; anything else is ignored
    // The column part of the key: the text after the first ".".
    QString coluna() const;
};

// The rules, all of them or those of one key.
QList<RegraLista> LeRegrasTrabalhistas(db::Database& db, const std::optional<QString>& chave = std::nullopt);
// The rule of a field: the labour-case screen matches the whole key
// (screen "." column); the other screens pass somenteColuna and match the
// column part only. nullopt without a rule.
std::optional<RegraLista> RegraDoCampo(const QList<RegraLista>& regras, const QString& tela, const QString& coluna,
                                       bool somenteColuna = false);
// The statement of the list a rule offers (key column "id", shown column
// "descricao"; parameter :categoria), or empty for a tipo that is neither 0
// nor 1.
QString SqlListaRegra(const RegraLista& regra);
// Saves the rule of a key (its earlier rows deleted first) in one
// transaction.
void GravarConfig(db::Database& db, const QString& chave, const QString& categoria, int tipo);
// Deletes the rule of a key; true when a row was deleted.
bool ExcluirChave(db::Database& db, const QString& chave);

// Deletes a labour record with its six lists, in one transaction.
void ApagaRegistroTrabalhista(db::Database& db, int id);

// The labour data a movement code demands of a folder that the folder
// lacks, ordered by the demanded name (list keys first), each in double
// quotes: an empty list's text ("Cadastro de função não realizado, favor
// cadastrar.") or an empty column's label. A folder without a
// labour record first gets a bare one (id_pasta, codigo_comp), written in
// the same transaction. Empty when the code demands nothing or all is there.
QStringList RequisitosTrabalhistasFaltando(db::Database& db, const QString& codMov, const QString& codigoPasta,
                                           int idPasta);
// The warning the folder screen shows for what is missing: the heading
// "Os campos abaixo devem ser preenchido no módulo trabalhista !" and one
// caption per line.
QString MensagemRequisitosTrabalhistas(const QStringList& faltando);

} // namespace lavrix::folders_quick
