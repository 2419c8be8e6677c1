#pragma once
// Small building blocks of the contract screen's panels: a control named for
// its tests and rules, and an editor with its clear button at the right.
#include <QString>
#include <QWidget>
#include <optional>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QSpinBox;
class QTableWidget;
class QToolButton;

namespace lavrix::contracts {

template <class W>
W* nomeado(W* w, const char* nome)
{
    w->setObjectName(QString::fromUtf8(nome));
    return w;
}

// The clear button "X" of an editor.
QToolButton* botaoLimpar(const char* nome);
// The editor and its button side by side.
QWidget* comBotao(QWidget* editor, QWidget* botao);

// One billing date of the contract: on/off, the kind (none, "Dias úteis",
// "Dia fixo") and the day, laid on a row of a grid; its controls are named
// chkUsaDataFat<chave>, cbTipoDataFat<chave> and spDataFat<chave>.
struct LinhaDataFaturamento {
    QCheckBox* usa = nullptr;
    QComboBox* tipo = nullptr;
    QSpinBox* dia = nullptr;

    static LinhaDataFaturamento cria(QGridLayout* grade, int linha, const QString& rotulo, const char* chave);
    void mostra(bool usar, const std::optional<int>& tipoData, int diaData) const;
    void le(bool& usar, std::optional<int>& tipoData, int& diaData) const;
    QList<QWidget*> controles() const;
};

// The state of a tab's list of rows.
enum class EstadoLinhas { Fechada, Navegando, Editando, Inserindo };
// Its buttons: in browse state "Apagar" enabled, "Gravar" and "Cancelar"
// disabled; while a row is inserted or edited the reverse; with no list open
// all three disabled.
void habilitaBotoesLinhas(EstadoLinhas e, QWidget* grava, QWidget* cancela, QWidget* apaga);
// A read-only list of rows chosen whole.
QTableWidget* tabelaLinhas(const char* nome, const QStringList& titulos);

} // namespace lavrix::contracts
