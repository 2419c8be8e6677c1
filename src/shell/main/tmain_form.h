#pragma once
// The main window: the program's multi-document frame. It holds the MDI
// area, the product and client logos, the loading panel of the start
// sequence, the child-window registry and the long-lived modules, created
// once in the program's fixed order. Menus, tool bars and the start sequence
// are added by the shell's menu and start code.
#include "shell/main/childwindows.h"

#include <QMainWindow>
#include <QStringList>
#include <functional>
#include <map>

class QLabel;
class QMdiArea;
class QProgressBar;
class QAction;

namespace lavrix::shell {

class TMain_Form : public QMainWindow {
    Q_OBJECT
public:
    explicit TMain_Form(QWidget* parent = nullptr);
    ~TMain_Form() override;

    // The main window of the run (nullptr before it exists).
    static TMain_Form* instancia();

    QMdiArea* mdiArea;
    QLabel* imageLavrix;
    QLabel* ImagemCli;
    QWidget* Panel2;  // loading panel
    QLabel* lblCarregando;
    QProgressBar* Prog;
    ChildWindows* filhas;

    // Loading panel's progress, 0 to 100.
    void Progsta(int position);
    // Items enabled exactly while at least one child window is open (cut,
    // copy, paste, cascade, tile, arrange, minimise all).
    void registraItemDeJanela(QAction* item);
    void UpdateMenuItems();
    // A two-button question with the caller's captions ("Decisao"); Yes for
    // the first button.
    bool PerguntaDecisao(const QString& sim, const QString& nao, const QString& pergunta);

    // Long-lived modules: factories registered by name; criaModulos() builds
    // the registered ones in the program's fixed order (ordemDeCriacao) and
    // keeps them for the run. Names not registered are skipped.
    using Fabrica = std::function<QObject*(TMain_Form*)>;
    static void registraModulo(const QString& nome, Fabrica fabrica);
    static const QStringList& ordemDeCriacao();
    void criaModulos();
    QObject* modulo(const QString& nome) const;
    QStringList modulosCriados() const { return m_criados; }

    // Runs once, when the window is first shown, after the installation
    // values are read (the start sequence installs itself here).
    std::function<void(TMain_Form&)> aoMostrarPrimeiraVez;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void FormShow();

    bool m_mostrado = false;
    QList<QAction*> m_itensDeJanela;
    std::map<QString, QObject*> m_modulos;
    QStringList m_criados;
};

} // namespace lavrix::shell
