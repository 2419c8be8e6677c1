#pragma once
// The tab "NFSe- Nota fiscal eletrônica" of the invoice register: the
// invoice's RPS type, emission city, option groups of its provider, nature,
// regime, service item, CNAE and municipal tax code, ISS-incidence
// municipality and its read-only transmission data, with the general
// defaults and the unit's NFS-e settings applied on request.
#include "invoices/rules/nfsenotaf.h"
#include "platform/dataset/recordset.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace lavrix::invoices {

class PainelNFSeNotaF : public QWidget {
    Q_OBJECT
public:
    PainelNFSeNotaF(db::RecordSet* notas, QWidget* parent = nullptr);

    // The option groups of the provider of an IBGE code or of the city texts "1"/"2".
    void AtualizarNatOperacao(const QString& municipioOuCidade);
    // The invoice's unit settings into the invoice being edited.
    void RetInfoUnidade(const QString& unidade);
    // The unit's one service association (with UsaNFSePorUnidade).
    void AplicaServicoUnidade(const QString& unidade, const QString& nota);
    // The municipal service list of the invoice's municipality.
    void ListarCodigoServico();
    // "Usar padrão geral" (also for every new invoice, silently).
    void usarPadraoGeralClick();
    void aplicaPadraoGeral();
    void informacoesUnidadeClick();
    // The refresh of the current invoice.
    void atualiza();
    GruposOpcoesNFSe grupos() const { return m_grupos; }

    QComboBox* cbxTipoRps = nullptr;
    QComboBox* cbxCidadeNFSe = nullptr;
    QGroupBox* grpIncentivoFiscal = nullptr;
    QGroupBox* grpIncentivadorCultural = nullptr;
    QGroupBox* grpOptanteSimples = nullptr;
    QGroupBox* grpOptanteSimplesSP = nullptr;
    QGroupBox* grpNaturezaGeral = nullptr;
    QGroupBox* grpNaturezaNovaLima = nullptr;
    QGroupBox* grpNaturezaSaoPaulo = nullptr;
    QGroupBox* grpNaturezaIssDsf = nullptr;
    QGroupBox* grpRegimeGeral = nullptr;
    QGroupBox* grpRegimeIssDsf = nullptr;
    QGroupBox* grpProcessoSuspensao = nullptr;
    QComboBox* cbxNaturezaGeral = nullptr;
    QComboBox* cbxListaServico = nullptr;
    QComboBox* cbxCNAE = nullptr;
    QComboBox* cbxCTISS = nullptr;
    QLineEdit* edtTributacao = nullptr;
    QCheckBox* chkIncidenciaISSQN = nullptr;
    QLineEdit* edtMunicIncISSQN = nullptr;
    QPushButton* btnMunicIncISSQN = nullptr;
    QPushButton* btnLimpaMunicIncISSQN = nullptr;
    QPushButton* btnPadraoGeral = nullptr;
    QPushButton* btnInfoUnidade = nullptr;
    QCheckBox* chkSemTomador = nullptr;

private:
    QComboBox* combo(QWidget* pai, const char* nome, const char* campo, const QList<std::pair<int, QString>>& itens);
    void cidadeEscolhida();
    void mostraCidade();
    void cnaeEscolhido();
    void incidenciaMudou(bool marcado);
    void mostraSuspensao();
    bool usaNFSePorUnidade() const;

    db::RecordSet* m_notas;
    GruposOpcoesNFSe m_grupos;
    QString m_municipioLista = QStringLiteral("-");
    bool m_carregando = false;
};

} // namespace lavrix::invoices
