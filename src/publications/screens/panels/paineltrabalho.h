#pragma once
// The "Ver" tab of the import screen: the work table's grid with the
// publication's text and information beside it, the read-only tabs of the
// imported, ignored, discarded and duplicated rows, the legend and the
// footer whose buttons act on the chosen rows (see AcoesTrabalho).
#include "publications/rules/gradetratamento.h"
#include "publications/rules/tratapublicacoes.h"

#include <QHash>
#include <QWidget>
#include <optional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
class QTabWidget;
class QToolButton;
class QVBoxLayout;

namespace lavrix::db {
class RecordSet;
}
namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::publications {

class AcoesTrabalho;
class PainelTextoPublicacao;

class PainelTrabalho : public QWidget {
    Q_OBJECT
public:
    // tela: the screen under whose name the grid's layout is kept.
    explicit PainelTrabalho(QWidget* tela, QWidget* parent = nullptr);
    ~PainelTrabalho() override;

    db::RecordSet* registros() const { return m_registros; }
    ui_common::Grid* grade() const { return m_grade; }
    PainelTextoPublicacao* painelTexto() const { return m_textoPublicacao; }
    AcoesTrabalho& acoes() const { return *m_acoes; }
    const ListasMarcacao& listas() const { return m_listas; }
    ExibicaoTratamento& exibicao() { return m_exibicao; }

    // (Re)opens the work table and shows it, the grids built on the first call.
    void abre();
    // Closes it and reloads it with the treatment of stored publications;
    // none when the treatment failed (told to the user, the table reopened).
    std::optional<ResultadoTratamento> carregaTratamento(const OpcoesTratamento& opcoes);
    // Re-reads it, the first of the chosen rows current again.
    void reabre(const QList<int>& escolhidos);
    void AplicaFiltroTratamento();
    void MontaListasMarcacao();
    void AtualizaLegendaSelecionadas();
    void AtualizaLegendaRegistro(int sequencial);
    // The Sequencial of the chosen rows, in order (the current row without a choice).
    QList<int> sequenciaisEscolhidos() const;
    // The source row of a Sequencial, -1 when absent.
    int linhaDoSequencial(int sequencial) const;
    EstadoLinhaTratamento estadoLinha(int linha) const;
    // The Sequencial of the current row (invalid without one).
    QVariant sequencialAtual() const;

    // The footer and the columns when the tab becomes (or stops being) the current one.
    void aoTrocarAba(bool atual, const QStringList& colunasFrente);
    void mostraRodape();
    // After a treatment: the legend and the treatment tab in front.
    void mostraTratamento();
    // The text's height and font kept on this machine.
    void restauraTexto();
    void gravaTexto();

    // --- handlers ---
    void BtnNovoPrazoClick();
    void SB_Pesquisa_TextoClick();

signals:
    void insercaoPedida();
    void impressaoPedida();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* montaTratamento();
    void montaRodape(QVBoxLayout* l);
    void configuraColunas(ui_common::Grid* grade);
    void atualizaTexto();
    void atualizaInformacoes();
    bool abaAtual() const;

    friend class AcoesTrabalho;
    QWidget* m_tela;
    db::RecordSet* m_registros = nullptr;
    ui_common::Grid* m_grade = nullptr;
    QTabWidget* m_abas = nullptr;
    QWidget* m_abaTratamento = nullptr;
    QList<QPair<QWidget*, ui_common::Grid*>> m_abasLeitura; // the four read-only tabs
    QGroupBox* m_legenda = nullptr;
    QHash<QString, QLabel*> m_informacoes;
    QCheckBox* m_exibeImportados = nullptr;
    QCheckBox* m_exibeIgnorados = nullptr;
    QCheckBox* m_exibeDesprezados = nullptr;
    QCheckBox* m_exibeDuplicados = nullptr;
    QCheckBox* m_mostraDetalhes = nullptr;
    PainelTextoPublicacao* m_textoPublicacao = nullptr;
    QPlainTextEdit* m_texto = nullptr;

    // The footer.
    QWidget* m_rodape = nullptr;
    QPushButton* m_ignora = nullptr;
    QPushButton* m_despreza = nullptr;
    QPushButton* m_providencia = nullptr;
    QPushButton* m_duplicadas = nullptr;
    QPushButton* m_mostraCliente = nullptr;
    QPushButton* m_cadastraPastas = nullptr;
    QPushButton* m_insere = nullptr;
    QPushButton* m_novoPrazo = nullptr;
    QPushButton* m_imprime = nullptr;
    QLineEdit* m_pastaProcesso = nullptr;
    QToolButton* m_escolhePasta = nullptr;
    QPushButton* m_alteraProcesso = nullptr;
    QPushButton* m_alteraOutraParte = nullptr;

    ListasMarcacao m_listas;
    ExibicaoTratamento m_exibicao;
    AcoesTrabalho* m_acoes = nullptr;
};

} // namespace lavrix::publications
