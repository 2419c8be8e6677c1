#pragma once
// The small control builders the import screen and its panels share.
#include <QString>
#include <QStringList>

class QButtonGroup;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QWidget;

namespace lavrix::publications::controles {

// A date edit with the mask "99/99/9999" that may stay empty.
QLineEdit* campoMascara(QWidget* pai, const QString& nome);
// The typed date, empty while no digit was typed.
QString textoData(const QLineEdit* e);
QLabel* rotulo(QWidget* pai, const QString& texto, QWidget* campo);
QToolButton* botaoAjuda(QWidget* pai, const QString& nome);
// A radio group: its buttons are named after it with their position (from 0),
// the first one chosen.
QGroupBox* grupoRadio(QWidget* pai, const QString& nome, const QString& titulo, const QStringList& itens);
QButtonGroup* escolhas(QGroupBox* g);
int escolha(QGroupBox* g);
QDateEdit* campoData(QWidget* pai, const QString& nome);
QLineEdit* campo(QWidget* pai, const QString& nome, bool senha = false);
QPushButton* botao(QWidget* pai, const QString& nome, const QString& texto);
QGroupBox* grupo(QWidget* pai, const QString& nome, const QString& titulo);
QToolButton* botaoFerramenta(QWidget* pai, const QString& nome, const QString& texto, const QString& dica);
// A local setting read as a mark ("-1" or "true"), the default when absent.
bool lido(const QString& secao, const QString& chave, bool padrao);

} // namespace lavrix::publications::controles
