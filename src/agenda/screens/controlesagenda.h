#pragma once
// Controls the agenda's screens and panels build alike.
#include "agenda/data/consultasagenda.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <initializer_list>

class QBoxLayout;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QToolButton;
class QWidget;

namespace lavrix::db {
class RecordSet;
}

namespace lavrix::ui_common {
class ListaRestrita;
}

namespace lavrix::agenda {

// A drop-down of a lookup list, named for the component rules.
ui_common::ListaRestrita* NovaListaAgenda(const QString& nome);
// A button with its hint, added to the row.
QPushButton* NovoBotaoAgenda(QBoxLayout* onde, const char* nome, const char* texto, const char* dica);

// The small builders and readers of the agenda's pages.
namespace controles {

// Roles of a lawyer row of the lawyer drop-downs.
constexpr int PapelStatus = Qt::UserRole + 1;
constexpr int PapelVisivelAgenda = Qt::UserRole + 2;

// A group of radio buttons named nome_0, nome_1...; the marked one's index
// (-1 for none) and marking one.
QGroupBox* grupoRadios(const QString& nome, const QString& titulo, const QStringList& itens, int marcado, bool horizontal = false);
int radioMarcado(QGroupBox* g);
void marcaRadio(QGroupBox* g, int i);
QComboBox* lookup(const QString& nome);
QLineEdit* edit(const QString& nome);
QCheckBox* caixa(const QString& nome, const QString& texto);
// A date field opened on today.
QDateEdit* campoData(const QString& nome);
// The "X" button that empties a field.
QToolButton* limpador(QWidget* dono, const QString& nome, const std::function<void()>& acao);
// The widgets side by side.
QWidget* linha(std::initializer_list<QWidget*> ws);
// The rows of a record set as items (text, key); the current key is kept.
void preencheLookup(QComboBox* c, db::RecordSet* rs, const QString& chave, const QString& texto,
                    const std::function<bool(const db::RecordSet&)>& aceita = {});
void preencheItens(QComboBox* c, const QList<ItemLista>& itens);
ui_common::ListaRestrita* listaRestrita(const QString& nome);
// The lawyers of the lookup with their status and agenda visibility.
void preencheAdvogados(QComboBox* c, db::RecordSet* rs);
bool advogadoAtivo(const QComboBox* c, int i);
bool advogadoNaAgenda(const QComboBox* c, int i);
// The chosen item's key (null without a choice).
QVariant chave(QComboBox* c);
QString chaveTexto(QComboBox* c);

} // namespace controles

} // namespace lavrix::agenda
