#pragma once
// Builds the filter controls of the report generator's tabs on a grid:
// a caption and its control per line, look-ups with the clear button
// beside them, masked date edits, radio groups and check boxes, every
// control named for the saved filters and the tests.
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QToolButton;
class QWidget;

namespace lavrix::reports {

struct FormatoPasta;

// A look-up's items: shown text and key.
using ItensLookup = QList<QPair<QString, QString>>;

class MontadorFiltros {
public:
    explicit MontadorFiltros(QWidget* pagina);

    QGridLayout* grade() const { return m_grade; }
    QWidget* pagina() const { return m_pagina; }
    // The caption of the next line (named, when given) and the line.
    QLabel* rotulo(const QString& texto, const QString& nome = {});
    QLineEdit* edit(const QString& nome, const QString& legenda, const QString& nomeRotulo = {});
    QLineEdit* data(const QString& nome, const QString& legenda, const QString& nomeRotulo = {});
    // A look-up (no selection at start) and its clear button, named
    // nomeBotao or "btn" + the name without its "dbl".
    QComboBox* lookup(const QString& nome, const QString& legenda, const ItensLookup& itens,
                      const QString& nomeRotulo = {}, const QString& nomeBotao = {});
    QComboBox* combo(const QString& nome, const QString& legenda, const QStringList& itens, int indice = -1);
    QCheckBox* check(const QString& nome, const QString& legenda, bool marcado = false);
    QGroupBox* radios(const QString& nome, const QString& titulo, const QStringList& itens, int padrao);
    // A search button after the control of the current line.
    QToolButton* botao(const QString& nome, const QString& texto, const std::function<void()>& acao);
    // A free line: its caption and the row the caller fills.
    QHBoxLayout* celula(const QString& legenda, const QString& nomeRotulo = {});
    // A widget across the two columns.
    void linha(QWidget* w);
    void fim();

private:
    QWidget* m_pagina;
    QGridLayout* m_grade;
    int m_linha = 0;
};

// A filter page inside a frameless scroll area.
QWidget* rolagemFiltros(QWidget* conteudo);
// A value range "<caption> <first> e <second>", both "0".
void faixaValoresFiltro(MontadorFiltros& m, const QString& legenda, const QString& nomeRotulo, const QString& ini,
                        const QString& fim);
// The fifteen custom-format search fields of a screen ("lblPesqFormatoN",
// "edtPesqFormatoN") as the folder format of that key shows them.
void aplicaPesqFormato(QWidget* tela, const QList<FormatoPasta>& formatos, const QString& chave);

// Items of a look-up: the first is checked and the others unchecked.
void marcaRadio(QGroupBox* grupo, int indice);
int radioMarcado(const QGroupBox* grupo);
// A look-up emptied (no selection).
void limpaLookup(QComboBox* combo);
// A masked date edit's text without its mask, or empty.
QString textoData(const QLineEdit* edit);

} // namespace lavrix::reports
