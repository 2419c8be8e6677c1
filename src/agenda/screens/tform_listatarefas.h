#pragma once
// The task list "Prazos/Providências/OS": a narrow child window docked at
// the left of the main window with the logged lawyer's current deadlines,
// providences and service orders, and the deadlines the lawyer inserted
// that await confirmation ("Retornos Aguardando"). It refreshes itself when
// asked, shows the deadlines on a month calendar and a day planner, and
// opens the agenda on a deadline, for a new one, or the owner of a row.
#include "agenda/rules/painelprazos.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QSplitter;
class QTableWidget;
class QTimer;

namespace lavrix::db {
class RecordSet;
class RecordSetModel;
} // namespace lavrix::db
namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::agenda {

class TForm_listatarefas;
class CalendarioPrazos;

// The refresh object of the task list while automatic refresh is on. It is
// never started as a thread: the timer calls its execute step on the main
// thread, which reloads the lists and starts the timer again, so reloads
// never overlap.
class TThreadRefresh {
public:
    explicit TThreadRefresh(TForm_listatarefas* lista) : m_lista(lista) {}
    void Execute();

private:
    TForm_listatarefas* m_lista;
};

class TForm_listatarefas : public QWidget {
    Q_OBJECT
public:
    explicit TForm_listatarefas(QWidget* parent = nullptr);
    ~TForm_listatarefas() override;

    // The open task list, nullptr when none.
    static TForm_listatarefas* instancia();

    // Reads both lists again.
    void Abre();
    // Opens the agenda on the current row of the deadline list (or of the
    // awaiting list).
    void abreagenda(bool retornos);
    // "Novo": a new deadline of the logged lawyer in the agenda; with a day
    // ("Insere no Dia") the new deadline falls on it.
    void NovoClick(const QDate& dia = {});
    // "Carregar calendário": shows or hides the month view and day planner.
    void CarregarCalendarioClick();
    bool calendarioVisivel() const;
    // "Refresh em" switched on or off.
    void RefreshClick(bool ligado);
    // Leaving the minutes field (or using its up-down control).
    void MinutosExit();
    // The timer's tick: the refresh object's execute step.
    void TimerTick();
    // "Expandir textos" / "Recolher textos".
    void ExpandirTextos(bool expandir);
    // The Pasta button of the deadline grid's current row.
    void PastaClick();
    // The month view and day planner on a day.
    void MostraDia(const QDate& dia);

    db::RecordSet* prazos() const { return m_prazos; }
    db::RecordSet* retornos() const { return m_retornos; }
    ui_common::Grid* gridPrazos() const { return m_gridPrazos; }
    QTimer* timer() const { return m_timer; }
    bool refreshLigado() const { return bool(m_refresh); }
    // Runs after each reload (tests see a reload's moment through it).
    void setAoAbrir(std::function<void()> f) { m_aoAbrir = std::move(f); }

    // The window's width kept in "WIDTH" (359 when missing).
    static int LarguraGravada();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    friend class TThreadRefresh;
    void montaTela();
    void preparaGrid(ui_common::Grid* g, const QStringList& visiveis);
    void abreLista(db::RecordSet* rs, const ConsultaPainel& c);
    void preencheDia();
    QWidget* janela();
    void defineLargura(int largura);

    QPushButton* btnCarregarCalendario = nullptr;
    QPushButton* btnAtualizar = nullptr;
    QPushButton* btnNovo = nullptr;
    QPushButton* btnExpandir = nullptr;
    QPushButton* btnRecolher = nullptr;
    QCheckBox* chkRefresh = nullptr;
    QLineEdit* edtTempoRefresh = nullptr;
    QSpinBox* udTempoRefresh = nullptr;
    QRadioButton* rbTodos = nullptr;
    QRadioButton* rbMeus = nullptr;
    QRadioButton* rbDono = nullptr;
    QWidget* PanelEsquerdo = nullptr;
    QWidget* PanelCalendario = nullptr;
    QWidget* PanelRetornos = nullptr;
    QSplitter* m_divisao = nullptr;
    CalendarioPrazos* m_calendario = nullptr;
    QTableWidget* m_planejador = nullptr;
    QSpinBox* spnDias = nullptr;
    ui_common::Grid* m_gridPrazos = nullptr;
    ui_common::Grid* m_gridRetornos = nullptr;
    db::RecordSet* m_prazos = nullptr;
    db::RecordSet* m_retornos = nullptr;
    QTimer* m_timer = nullptr;
    std::unique_ptr<TThreadRefresh> m_refresh;
    std::function<void()> m_aoAbrir;
    QString m_minutos = QStringLiteral("10");
    bool m_abrindoPasta = false;
    bool m_recarregando = false;
    bool m_fechando = false;
};

// Opens the task list beside the main window (created when missing); the
// start sequence shows the wait text meanwhile. Errors at login are swallowed.
void AbreListaTarefas(bool mostraEspera);

} // namespace lavrix::agenda
