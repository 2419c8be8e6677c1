#pragma once
// "Configuração de Logo": the firm's two logos kept in the settings row
// Rirod_Default_ — the login window's (LogoEntrada, JPEG) and the reports'
// (LogoRelatorio, a BMP image). Each machine shows its local copies,
// refreshed from the database after the next login.
#include <QImage>
#include <QWidget>

class QLabel;
class QMimeData;
class QPushButton;
class QTabWidget;

namespace lavrix::registries {

class TFrm_ConfiguracaoLogos : public QWidget {
    Q_OBJECT
public:
    enum Pagina { Entrada = 0, Relatorio = 1 };

    explicit TFrm_ConfiguracaoLogos(QWidget* parent = nullptr);

    // Loads both pictures from the database (also done on the first show).
    void carregaDoBanco();
    // "Insere" with a path already chosen (the file dialog, a double click
    // or a drop): the ending is checked, the file loaded into the picture.
    void insereArquivo(Pagina p, const QString& caminho);
    // A drop on a picture: the first local file, or the refusal.
    void soltaArquivos(Pagina p, const QMimeData* dados);
    void insereClick(Pagina p);
    void gravarClick(Pagina p);
    void removerClick(Pagina p);
    // "Exportar (IDL.dll)" (hidden): the report picture as a bitmap into the
    // per-user folder the main window reads.
    void exportarClick();

    const QImage& imagem(Pagina p) const { return m_imagem[p]; }

    QTabWidget* PageControl1;
    QLabel* imgEntrada;
    QLabel* imgRelatorio;
    QPushButton* btnInsereEntrada;
    QPushButton* btnGravarEntrada;
    QPushButton* btnRemoverEntrada;
    QPushButton* btnInsereRelatorio;
    QPushButton* btnGravarRelatorio;
    QPushButton* btnRemoverRelatorio;
    QPushButton* btnExportar;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QLabel* figura(Pagina p) const { return p == Entrada ? imgEntrada : imgRelatorio; }
    QPushButton* gravar(Pagina p) const { return p == Entrada ? btnGravarEntrada : btnGravarRelatorio; }
    void mostra(Pagina p);

    QImage m_imagem[2];
    bool m_carregado = false;
};

} // namespace lavrix::registries
