#pragma once
// The small pieces the parameters screen's panels share: the links of a
// radio group and of an amount shown in its display format, the clickable
// caption of a wrapped check box, the buttons and grid of a side table.
#include "ui_common/grids/bindgrid.h"

#include <QList>
#include <QPair>
#include <QString>

class QAbstractButton;
class QButtonGroup;
class QGroupBox;
class QLineEdit;
class QObject;
class QPushButton;
class QWidget;

namespace lavrix::db {
class RecordSet;
}

namespace lavrix::shell {

// Captions longer than this wrap beside their check box.
constexpr qsizetype kLegendaLongaSistema = 100;

// Binds a radio group over an integer column: each button stands for a value.
void LigaRadioSistema(QGroupBox* grupo, QButtonGroup* botoes, db::RecordSet* rs, const QString& campo);
// An amount edit shows its column's display format ("#0.00", "000.00"...)
// while it is not being typed in; with the focus, the plain amount.
void FormataExibicaoSistema(QLineEdit* edit, db::RecordSet* rs, const QString& coluna, const QString& mascara);
// A click on the wrapped caption clicks its check box.
void LegendaClicaBotao(QWidget* legenda, QAbstractButton* botao);

// The radio items "value=text|value=text".
QList<QPair<int, QString>> OpcoesSistema(const char* texto);
QPushButton* BotaoSistema(QWidget* pai, const char* nome, const char* texto);

// Buttons of a side table: "Inserir" and "Apagar" in browse state,
// "Gravar" and "Cancela" while a row is edited or inserted.
void EstadoBotoesTabela(db::RecordSet* rs, QPushButton* inserir, QPushButton* gravar, QPushButton* apagar, QPushButton* cancela);
// A side table's grid: the shared grid tools (cell painter following the
// record set's state; the screen restores and saves its per-user layout).
ui_common::Grid* GradeTabelaSistema(QWidget* pai, const char* nome, db::RecordSet* rs,
                                    const QList<ui_common::ColunaGrid>& colunas);
// Reopens a record set on the program's database.
void ReabreConsultaSistema(db::RecordSet* rs);

} // namespace lavrix::shell
