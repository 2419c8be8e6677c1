#pragma once
// The top of the import screen's "Operação" tab: the import layout (kept as
// this machine's default on request), the RodOdu file version, the file to
// read and the options of the reading.
#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QToolButton;

namespace lavrix::publications {

class PainelArquivoImportacao : public QWidget {
    Q_OBJECT
public:
    explicit PainelArquivoImportacao(QWidget* parent = nullptr);

    QComboBox* layouts() const { return m_layout; }
    QComboBox* versoesRodOdu() const { return m_versaoRodOdu; }
    QLineEdit* caminho() const { return m_caminho; }
    QToolButton* escolheArquivo() const { return m_escolheArquivo; }
    QGroupBox* opcoes() const { return m_opcoes; }
    QCheckBox* retiraZero() const { return m_retiraZero; }
    QCheckBox* mostraAbaDetalhes() const { return m_mostraAbaDetalhes; }
    QCheckBox* buscaSimples() const { return m_buscaSimples; }

    // The version read from the chosen file ("03", "04", "INFOCONS"...).
    const QString& versaoArquivo() const { return m_versaoArquivo; }
    // Chooses the layout without telling it as the user's choice.
    void escolheLayout(int indice);
    // Takes the file and the layout (and RodOdu version) its content shows.
    void EscolheArquivo(const QString& caminho);
    void BtnSalvaPadraoClick();

signals:
    // The user chose another layout.
    void layoutEscolhido(int indice);

private:
    QComboBox* m_layout = nullptr;
    QToolButton* m_salvaPadrao = nullptr;
    QComboBox* m_versaoRodOdu = nullptr;
    QLineEdit* m_caminho = nullptr;
    QToolButton* m_escolheArquivo = nullptr;
    QGroupBox* m_opcoes = nullptr;
    QCheckBox* m_retiraZero = nullptr;
    QCheckBox* m_mostraAbaDetalhes = nullptr;
    QCheckBox* m_buscaSimples = nullptr;
    QString m_versaoArquivo;
    bool m_aplicandoLayout = false;
};

} // namespace lavrix::publications
