#pragma once
// The search group of the import screen's "Publicações" tab: the providers
// to search (checked in a list), the status, date and text criteria, the
// load of the pending publications of a date range and the tab's buttons.
// The panel gives its criteria as a value (CriteriosPesquisaPublicacoes);
// the screen runs the search and the treatment.
#include "publications/data/pesquisapublicacoes.h"

#include <QDateTime>
#include <QGroupBox>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

namespace lavrix::publications {

class PainelPesquisaPublicacoes : public QGroupBox {
    Q_OBJECT
public:
    explicit PainelPesquisaPublicacoes(QWidget* parent = nullptr);

    // The providers that have stored publications, their checks kept by name.
    void CarregaListaPublicadores();
    // Reloads the list and checks the provider named ("%part%": those
    // whose name holds the part).
    void MarcaPublicador(const QString& nome);
    // The checked providers, quoted for SQL and comma-separated.
    QString PublicadoresMarcados() const;
    void limpaPublicadores();

    CriteriosPesquisaPublicacoes criterios() const;

    // The pending-publications load, from the oldest untreated date to today.
    void mostraPendentes(bool visivel, const QString& maisAntiga);
    QDateTime pendentesDe() const;
    QDateTime pendentesAte() const;

signals:
    void pesquisaPedida();
    void tratamentoPedido();
    void naoTratadasPedido();
    void duplicadasPedido();
    void pendentesPedido();

private:
    QListWidget* m_publicadores = nullptr;
    QComboBox* m_status = nullptr;
    QLineEdit* m_recebimentoDe = nullptr;
    QLineEdit* m_recebimentoAte = nullptr;
    QLineEdit* m_publicacaoDe = nullptr;
    QLineEdit* m_publicacaoAte = nullptr;
    QLineEdit* m_tratamentoDe = nullptr;
    QLineEdit* m_tratamentoAte = nullptr;
    QLineEdit* m_processo = nullptr;
    QLineEdit* m_usuario = nullptr;
    QLineEdit* m_configParam1 = nullptr;
    QLineEdit* m_configParam2 = nullptr;
    QLineEdit* m_configParam3 = nullptr;
    QLineEdit* m_texto = nullptr;
    QWidget* m_pendentes = nullptr;
    QDateEdit* m_pendentesDe = nullptr;
    QDateEdit* m_pendentesAte = nullptr;
};

} // namespace lavrix::publications
