#pragma once
// What the lighter folder screens (simplified and consultive) share: the
// small control makers of their forms, the folder and movement defaults,
// the movement audit rows, the closed-process question, the numbering of a
// new folder, its numbered save, the contract buttons and the follow-ups
// that open other subsystems' screens (time sheet, expense, deadline).
#include "folders/screen/lancamentospasta.h"
#include "platform/dataset/recordset.h"
#include "platform/db/sqlcondition.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <initializer_list>

class QComboBox;
class QHBoxLayout;
class QLineEdit;
class QObject;
class QPushButton;
class QTableView;
class QWidget;

namespace lavrix::folders_quick {

// The text of a value; empty for null.
QString textoValor(const QVariant& v);

// fold(column) LIKE '%' || fold(value) || '%' (or the value as a prefix):
// the searches' "contains" and "begins with", bound.
db::SqlCondition CondicaoContem(const QString& coluna, const QString& valor, bool prefixo = false);

// --- controls ---
QLineEdit* editNomeado(QWidget* pai, const char* nome);
QComboBox* comboNomeado(QWidget* pai, const char* nome);
// A lookup filter: an empty first item, then (second column, first column) pairs.
void preencheFiltro(QComboBox* c, const QString& sql);
// A small "X" button that runs `limpa` under the handler guard of `tela`.
QPushButton* botaoLimpa(QWidget* pai, const char* nome, const std::function<void()>& limpa, QObject* tela);
// The widgets side by side; buttons keep their width.
QHBoxLayout* linhaControles(std::initializer_list<QWidget*> ws);
// A row-selecting list of the record set's columns.
QTableView* gradeNomeada(QWidget* pai, const char* nome, db::RecordSet* rs, const QStringList& colunas);
// The folder statuses a folder may hold ("Ativa" ... "Devolvida Cli.").
const QStringList& statusPastas();

// --- folder ---
// The defaults of a new folder of a lighter screen (IDForm not included).
void DefaultsNovaPasta(db::RecordSet& pasta);
// The same values by column, for a folder written without a record (the
// lawyer's sector not included).
QVariantMap ValoresNovaPasta();
// Numbers the folder being inserted through the mask routine (the sector
// only when comSetor); false after the routine's message.
bool NumeraPastaRegistro(db::RecordSet& pasta, bool comSetor);
// The same numbering, answering the code (in: the client) and the number
// without writing them into the record.
bool NumeraPastaMascaraRegistro(db::Database& db, const db::RecordSet& pasta, QString& codigo, QString& numero, bool comSetor);
// Saves the folder being edited or inserted in one go: a new folder by the
// code it holds, numbered again (by `numera`) when another user took that
// number meanwhile; its titles marked afterwards. `codigoLembrado` holds
// the code of the saved folder. False after the error was told.
bool GravaPastaRegistro(db::RecordSet& pasta, QString& codigoLembrado, QWidget* tela,
                        const std::function<bool(QString& codigo, QString& numero)>& numera);
// Contract buttons of a folder: the picker (active contracts with
// ativos), the contract screen (access "D2") and the description box ("P4").
void EscolheContratoPasta(db::RecordSet& pasta, bool ativos);
void AbreContratoPasta(const db::RecordSet& pasta, QWidget* tela);
void InfoContratoPasta(const db::RecordSet& pasta, QWidget* tela);

// --- movements ---
// The defaults of a new movement of the folder.
void DefaultsNovaMovimentacao(db::RecordSet& mov, const db::RecordSet& pasta);
// The audit row of a movement operation ("Inserir", "Gravar", "Alterar" ...).
void AuditaMovimentacao(const db::RecordSet& mov, const QString& operacao);
// With the folder's process suspended or closed, asks whether to go on.
bool ConfirmaProcessoEncerrado(const db::RecordSet& pasta);
// The deletion of the current movement: its deletion log, audit row and the
// row itself. True when deleted.
bool ApagaMovimentacaoAtual(db::RecordSet& mov);

// --- follow-ups (other subsystems' screens, by name): the folder screen's ---
using folders::AbreDebitePasta;
using folders::AbreFichaTempoPasta;
using folders::AbreTelaFilhaCom;
using folders::EntradaFichaPasta;
using folders::NovoPrazoPasta;

} // namespace lavrix::folders_quick
