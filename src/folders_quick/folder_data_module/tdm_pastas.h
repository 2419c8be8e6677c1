#pragma once
// The folder data module: the record sets that the case folder, consultive
// folder and labour-case screens bind to, and the operations those screens
// call after a movement is posted and before a folder is deleted. One
// instance for the whole run, created by the start sequence. Its record sets
// are defined at creation and opened only when a screen asks, so a table
// that a later subsystem brings never stops the start. It installs itself as
// the core's DadosPastas service for the folder screens of earlier
// subsystems.
#include "core/services/dadospastas.h"
#include "platform/dataset/recordset.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>

namespace lavrix::folders_quick {

class TDM_Pastas : public QObject, public core::DadosPastas {
    Q_OBJECT
public:
    explicit TDM_Pastas(QObject* parent = nullptr);
    ~TDM_Pastas() override;

    // The program's module (nullptr before it exists).
    static TDM_Pastas* instancia();

    // A record set by its component name ("qryTrabalhista", "QrPrazopasta",
    // "qryProduto", ...); nullptr for an unknown name.
    db::RecordSet* dataset(const QString& nome) const override;
    QStringList nomesDatasets() const;

    // Replaces the labour list's statement by the folder's labour records
    // (codigo_comp LIKE the given text, so a caller may pass a pattern) and
    // opens it.
    void AbreListaTrabalhista(const QString& codigoPasta) override;

    // Whether the movement code asks for the follow-up of that kind after a
    // movement is saved. Kinds, compared with letter case: "Ged", "FT",
    // "Debite", "Objeto", "WorkFlow"; any other kind and an unknown code
    // answer false. Questions about the same code in a row read the database
    // once, so a change of its flags is seen after another code was asked.
    bool VerificaAlertaCodMov(const QString& codMov, const QString& tipo) override;

    // Whether a sector has cause-of-action links, a cause of action has real
    // causes, an object has decisions.
    bool SetorTemCausaPedir(const QString& setor) override;
    bool CausaPedirTemCausaReal(const QVariant& idCausaPedir) override;
    bool ObjetoTemDecisao(const QString& objeto) override;

    // True when nothing depends on the folder; otherwise false with one line
    // per kind found ("Existe(m) 2 movimentações.", each ended by a line
    // break), in the order lawsuits, objects, movements, deadlines,
    // documents, time sheets, expenses.
    bool VerificaDependenciasPasta(const QString& codigoPasta, QString& mensagem) override;

    // An object-value formula rewritten for a statement: each "$name"
    // becomes prefixo + "_" + name and the blanks go, so
    // "($valor1+$valor2)*2" with "Valor" gives "(Valor_valor1+Valor_valor2)*2".
    // A formula the tokenizer refuses, or a prefix that is not a plain
    // identifier, gives an empty text and a log line.
    static QString MontaFormula(const QString& formula, const QString& prefixo);

    // The calculated fields of a deadline of QrPrazopasta.
    static QString StatusExtPrazo(const QVariant& status);
    static QString CumpriuPrazo(const QVariant& status, const QVariant& statusExecucao);
    static QString TipoOSPrazo(const QVariant& eOS);

    // The labour-case screen installs its mandatory-field check over
    // qryTrabalhista (title "Trabalhista"); before each save of that record
    // set the check runs and a refusal abandons the save.
    using VerificacaoCampos = std::function<bool(db::RecordSet&)>;
    void defineVerificacaoTrabalhista(VerificacaoCampos verificacao);

signals:
    // qryProduto changed state while open: the folder screen's product
    // buttons follow ("Inserir" and "Apagar" while browsing, "Gravar" and
    // "Cancelar" while a product is edited or inserted).
    void botoesProdutoMudaram(bool inserirApagar, bool gravarCancelar);

private:
    db::RecordSet* cria(const QString& nome, const QString& sql);
    bool contaVinculos(const QString& sql, const QString& parametro, const QVariant& valor);
    void montaProdutos();

    std::map<QString, db::RecordSet*> m_datasets; // lower-case name
    QStringList m_nomes;
    db::RecordSet* m_alerta = nullptr; // the private query of VerificaAlertaCodMov
    VerificacaoCampos m_verificaTrabalhista;
};

} // namespace lavrix::folders_quick
