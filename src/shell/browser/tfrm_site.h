#pragma once
// The start page window: a child window of the main window, maximised
// behind the other screens, created by the start sequence when MostraBrowser
// is on. Pages open in the system's web browser; the window keeps the
// command panel: the address, the favourites and "Adicionar aos Favoritos".
#include <QString>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace lavrix::shell {

class Tfrm_Site : public QWidget {
    Q_OBJECT
public:
    explicit Tfrm_Site(QWidget* parent = nullptr);
    ~Tfrm_Site() override;

    // The address shown when the window opened.
    const QString& enderecoInicial() const { return m_inicial; }
    // The default address of every user without a favourite (empty unless
    // SiteDefaultLoginAllUsers is on).
    const QString& enderecoPadrao() const { return m_padrao; }

    // Opens the address in the system browser and shows it in the window.
    void Navega(const QString& endereco);

    void btnExpandeClick();
    void btnRecolheClick();
    void btnHistoricoClick();
    void btnAdicionarClick();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void carregaFavoritos();
    void fechaLista();

    QWidget* pnlComandos;
    QPushButton* btnExpande;
    QPushButton* btnRecolhe;
    QPushButton* btnHistorico;
    QPushButton* btnAdicionar;
    QComboBox* cmbSite;
    QLineEdit* edtUrl;
    QLabel* lblPagina;
    QString m_inicial;
    QString m_padrao;
    bool m_mostrado = false;
};

// The start sequence's browser hook: creates the window as a maximised
// child of the main window, behind the others; one at a time.
void CriaBrowser(QWidget* janelaPrincipal);

} // namespace lavrix::shell
