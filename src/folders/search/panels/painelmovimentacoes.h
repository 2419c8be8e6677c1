#pragma once
// The "Movimentações" criteria of the folder search: the movement and
// insertion dates (a calendar click fills the date range as "Buscar do
// calendário" says), number, lawyer, type, decision, description and the
// robot's movements. The movement-type selection belongs to the page: it
// answers pedeCodigos and codigosLimpos.
#include "folders/search/criteriospesquisa.h"

#include <QDate>
#include <QPair>
#include <QWidget>

class QButtonGroup;
class QCalendarWidget;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace lavrix::folders {

// How a calendar click fills the movement date range ("Buscar do calendário").
enum class BuscaCalendario { Dia, SeteDias, Semana, QuinzeDias, TrintaDias, Mes, Ano, Manual };
QPair<QDate, QDate> periodoCalendario(const QDate& d, BuscaCalendario escolha);

class ListaPesquisa;

class PainelMovimentacoes : public QWidget {
    Q_OBJECT
public:
    explicit PainelMovimentacoes(QWidget* parent = nullptr);

    void preenche(CriteriosPesquisa& c) const;
    // The movement date range from a calendar day, as "Buscar do calendário"
    // says; "Usar datas" marked.
    void periodoDoCalendario(const QDate& d);
    ListaPesquisa* listaAdvogado() const { return cbxMovAdvogado; }
    ListaPesquisa* listaCodigo() const { return cbxMovCodigo; }

signals:
    void diaClicado(const QDate& d);
    // "..." of the movement type: the page's picker opens.
    void pedeCodigos();
    // "X" of the movement type: the page's selection emptied.
    void codigosLimpos();

private:
    void ajusteCalendario();

    QCalendarWidget* calMov;
    QLabel* lblMes;
    QButtonGroup* rgCalendario;
    QGroupBox* grpData;
    QCheckBox *chkUsarDatas, *chkUsarDataInsercao, *chkMovVigilo;
    QLineEdit *edtMovDataIni, *edtMovDataFim, *edtMovInsIni, *edtMovInsFim, *edtMovNumero;
    ListaPesquisa *cbxMovAdvogado, *cbxMovCodigo, *cbxMovDecisao;
    QPlainTextEdit* memMovDescricao;
};

} // namespace lavrix::folders
