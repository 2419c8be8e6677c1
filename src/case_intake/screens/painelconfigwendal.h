#pragma once
// The data page of "Configuração Integração Wendal": its two sub-pages with
// the lookup combos (each entry keeping its code), their "Consultar" and
// "Limpar" buttons, the typed fields and their pickers; loads a row into
// the controls and reads the controls back into a row.
#include "case_intake/record/configwendal.h"

#include <QHash>
#include <QTabWidget>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;

namespace lavrix::db {
class Database;
}

namespace lavrix::case_intake {

enum class ListaConfigWendal;

class PainelConfigWendal : public QTabWidget {
    Q_OBJECT
public:
    explicit PainelConfigWendal(QWidget* parent = nullptr);

    void carregaListas(db::Database& db);
    void limpa();
    void mostra(db::Database& db, const ConfigWendal& c);
    ConfigWendal coleta() const;
    // Mode "I" fills "CPF/CNPJ" with the client when it is empty on a switch
    // of sub-page.
    void defineInclusao(bool inclusao) { m_inclusao = inclusao; }
    QLineEdit* campoCliente() const { return m_edits.value(QStringLiteral("cliente")); }
    // The remittance file's identification into its three fields.
    void SB_ImportarConfigClick();

private:
    struct Combo {
        QComboBox* combo = nullptr;
        QString coluna;
        const std::vector<OpcaoConfigWendal>* opcoes = nullptr;
        ListaConfigWendal lista;
    };
    QWidget* paginaImportacao();
    QWidget* paginaMovimentacoes();
    void linhaCombo(class QGridLayout* g, int linha, const char* rotulo, const char* nome, const char* coluna,
                    ListaConfigWendal lista, const char* consultar, const char* operacao, const char* limpar);
    QLineEdit* linhaEdit(QGridLayout* g, int linha, int coluna, const char* rotulo, const char* nome, const char* campo);
    QPlainTextEdit* memo(const char* nome, const char* coluna);
    QToolButton* botao(const char* nome, const char* texto);
    void selecionaCodigo(const Combo& c, const QString& codigo);
    void mostraNomeCliente(db::Database& db);
    void mostraConta(db::Database& db);
    void SB_LocalizaClienteClick();
    void SB_LocalizaContratoClick();

    bool m_inclusao = false;
    std::vector<Combo> m_combos;
    QHash<int, std::vector<OpcaoConfigWendal>> m_opcoes;
    QHash<QString, QLineEdit*> m_edits;
    QHash<QString, QPlainTextEdit*> m_memos;
    QComboBox* Cb_UF = nullptr;
    QLabel* lblNomeCliente = nullptr;
    QLabel* lblAgencia = nullptr;
    QLabel* lblConta = nullptr;
};

} // namespace lavrix::case_intake
