#include "shell/parameters/panels/controlessistema.h"

#include "platform/dataset/fieldlink.h"
#include "platform/dataset/recordset.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/handlerguard.h"
#include "platform/ui/prompt.h"
#include "shell/parameters/colunassistema.h"
#include "shell/parameters/data/sistemadados.h"
#include "shell/parameters/panels/ligacoessistema.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>

namespace lavrix::shell {

QString chaveControleSistema(const QString& coluna) { return coluna.toLower(); }

ControlesSistema::ControlesSistema(db::RecordSet& sis, const ConsultasSistema& consultas, AcoesControlesSistema acoes,
                                   QHash<QString, QWidget*>& controles, QHash<QString, QList<QWidget*>>& acompanham,
                                   QObject* pai)
    : QObject(pai), m_sis(sis), qryCodMov(consultas.codMov), qryListaServico(consultas.listaServico), qryCnae(consultas.cnae),
      m_acoes(std::move(acoes)), m_controles(controles), m_acompanham(acompanham)
{
}

QWidget* ControlesSistema::cria(const ColunaSistema& c, QWidget* pai)
{
    using ::lavrix::text::s;
    const QString coluna = QLatin1String(c.coluna);
    QWidget* controle = nullptr;
    QList<QWidget*> extras;
    auto linha = [&](QLineEdit* edit, const char* nomeBotao) {
        auto* caixa = new QWidget(pai);
        auto* l = new QHBoxLayout(caixa);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(edit, 1);
        auto* b = new QToolButton(caixa);
        b->setObjectName(QStringLiteral("btn") + coluna);
        b->setText(QStringLiteral("..."));
        b->setToolTip(s(nomeBotao));
        l->addWidget(b);
        extras << b;
        return std::pair{caixa, b};
    };
    switch (c.controle) {
    case Controle::Texto:
    case Controle::Digitos:
    case Controle::Inteiro:
    case Controle::Decimal:
    case Controle::Moeda: {
        auto* e = new QLineEdit(pai);
        if (c.controle == Controle::Digitos)
            e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
        if (c.controle == Controle::Inteiro) e->setValidator(new QIntValidator(e));
        if (c.controle == Controle::Moeda) e->setProperty("tag", 545);
        if (c.controle == Controle::Digitos && *c.mascara) e->setMaxLength(int(qstrlen(c.mascara)));
        db::bindEdit(e, &m_sis, coluna);
        if (c.controle == Controle::Moeda && *c.mascara) FormataExibicaoSistema(e, &m_sis, coluna, QLatin1String(c.mascara));
        controle = e;
        break;
    }
    case Controle::Data: {
        auto* d = new QDateEdit(pai);
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        db::bindDateEdit(d, &m_sis, coluna);
        controle = d;
        break;
    }
    case Controle::Logico: {
        const QString legenda = s(c.legenda);
        if (legenda.size() <= kLegendaLongaSistema) {
            auto* b = new QCheckBox(legenda, pai);
            b->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed); // clicks beside the text do not tick it
            db::bindCheckBox(b, &m_sis, coluna, 1, 0);
            controle = b;
            break;
        }
        // A caption too long for one line wraps beside its box (a check box
        // never wraps its own text); clicking it ticks the box.
        auto* caixa = new QWidget(pai);
        caixa->setObjectName(QStringLiteral("pnl") + coluna);
        auto* l = new QHBoxLayout(caixa);
        l->setContentsMargins(0, 0, 0, 0);
        auto* b = new QCheckBox(caixa);
        b->setObjectName(coluna);
        b->setAccessibleName(legenda);
        if (*c.dica) b->setToolTip(s(c.dica));
        db::bindCheckBox(b, &m_sis, coluna, 1, 0);
        auto* lbl = new QLabel(legenda, caixa);
        lbl->setObjectName(QStringLiteral("lbl") + coluna);
        lbl->setWordWrap(true);
        lbl->setBuddy(b);
        LegendaClicaBotao(lbl, b);
        l->addWidget(b, 0, Qt::AlignTop);
        l->addWidget(lbl, 1);
        m_controles.insert(chaveControleSistema(coluna), b);
        m_acompanham[chaveControleSistema(coluna)] << lbl;
        return caixa;
    }
    case Controle::Radio: {
        auto* g = new QGroupBox(s(*c.legenda ? c.legenda : c.grupo), pai);
        auto* botoes = new QButtonGroup(g);
        auto* l = new QVBoxLayout(g);
        for (const auto& [valor, texto] : OpcoesSistema(c.opcoes)) {
            auto* r = new QRadioButton(texto, g);
            r->setObjectName(coluna + QLatin1Char('_') + QString::number(valor));
            botoes->addButton(r, valor);
            l->addWidget(r);
        }
        l->addStretch();
        LigaRadioSistema(g, botoes, &m_sis, coluna);
        controle = g;
        break;
    }
    case Controle::Memo: {
        auto* m = new QPlainTextEdit(pai);
        db::bindMemo(m, &m_sis, coluna);
        controle = m;
        break;
    }
    case Controle::Lancamento:
    case Controle::Seletor: {
        auto* e = new QLineEdit(pai);
        db::bindEdit(e, &m_sis, coluna);
        e->setObjectName(coluna);
        auto [caixa, b] = linha(e, "Pesquisar");
        if (c.controle == Controle::Lancamento) {
            ui::conecta(b, &QToolButton::clicked, this, [this, e] { m_acoes.chamaLan(e); });
        } else {
            const ColunaSistema* col = &c;
            ui::conecta(b, &QToolButton::clicked, this, [this, col] { m_acoes.chamaSeletor(*col); });
        }
        if (coluna == QLatin1String("Cli_Padrao")) {
            lblNomeCliente = new QLabel(caixa);
            lblNomeCliente->setObjectName(QStringLiteral("lblNomeCliente"));
            lblNomeCliente->setMinimumWidth(200);
            static_cast<QHBoxLayout*>(caixa->layout())->addWidget(lblNomeCliente, 1);
        }
        m_controles.insert(chaveControleSistema(coluna), e);
        m_acompanham[chaveControleSistema(coluna)] << extras;
        caixa->setObjectName(QStringLiteral("pnl") + coluna);
        return caixa;
    }
    case Controle::Movimento:
    case Controle::Servico:
    case Controle::Cnae: {
        auto* cb = new QComboBox(pai);
        if (c.controle == Controle::Movimento)
            db::bindLookupCombo(cb, &m_sis, coluna, qryCodMov, QStringLiteral("Codigo"), QStringLiteral("Descricao"));
        else if (c.controle == Controle::Servico)
            db::bindLookupCombo(cb, &m_sis, coluna, qryListaServico, QStringLiteral("codigo_servico"),
                                QStringLiteral("Exibicao"));
        else
            db::bindLookupCombo(cb, &m_sis, coluna, qryCnae, QStringLiteral("Codigo_CNAE"), QStringLiteral("Exibicao"));
        controle = cb;
        break;
    }
    case Controle::ArquivoWord:
    case Controle::PastaXml:
    case Controle::Imagem: {
        auto* e = new QLineEdit(pai);
        db::bindEdit(e, &m_sis, coluna);
        e->setObjectName(coluna);
        auto [caixa, b] = linha(e, c.controle == Controle::PastaXml ? "Selecionar pasta" : "Selecionar arquivo");
        const QString titulo = s(c.dica);
        if (c.controle == Controle::ArquivoWord) {
            ui::conecta(b, &QToolButton::clicked, this, [this, e, titulo, coluna] {
                const QString arquivo = ui::prompts().openFile(
                    titulo, QStringLiteral("c:\\"), s("Documentos Word (*.doc *.docx);;Todos os arquivos (*.*)"));
                if (arquivo.isEmpty()) return;
                m_acoes.editaLinha();
                m_sis.setValue(coluna, arquivo);
                e->setFocus();
            });
        } else if (c.controle == Controle::PastaXml) {
            ui::conecta(b, &QToolButton::clicked, this, [this, coluna] {
                const QString pasta =
                    ui::prompts().chooseFolder(s("Selecione uma pasta onde serão gravados os arquivos XML"), QString());
                if (pasta.isEmpty()) return;
                m_acoes.editaLinha();
                m_sis.setValue(coluna, pasta);
            });
        } else {
            e->setReadOnly(true);
            e->setProperty("tag", 777); // stays read-only whatever the row's state
            auto* limpa = new QToolButton(caixa);
            limpa->setObjectName(QStringLiteral("btnLimpa") + coluna);
            limpa->setText(s("Limpar"));
            static_cast<QHBoxLayout*>(caixa->layout())->addWidget(limpa);
            extras << limpa;
            ui::conecta(b, &QToolButton::clicked, this, [this, coluna] {
                const QString arquivo = ui::prompts().openFile(s("Imagem Para Impressão NFs-E"), QStringLiteral("c:\\"),
                                                               s("Imagens (*.bmp *.jpg *.jpeg *.png);;Todos os arquivos (*.*)"));
                if (arquivo.isEmpty()) return;
                m_acoes.editaLinha();
                m_sis.setValue(coluna, arquivo);
                m_acoes.imagemMudou();
            });
            ui::conecta(limpa, &QToolButton::clicked, this, [this, coluna] {
                m_acoes.editaLinha();
                m_sis.setValue(coluna, QVariant());
                m_acoes.imagemMudou();
            });
            imgNFSe = new QLabel(caixa);
            imgNFSe->setObjectName(QStringLiteral("imgNFSe"));
            imgNFSe->setFixedSize(161, 75);
            imgNFSe->setFrameShape(QFrame::Box);
            static_cast<QHBoxLayout*>(caixa->layout())->addWidget(imgNFSe);
        }
        m_controles.insert(chaveControleSistema(coluna), e);
        m_acompanham[chaveControleSistema(coluna)] << extras;
        caixa->setObjectName(QStringLiteral("pnl") + coluna);
        return caixa;
    }
    case Controle::Nivel: {
        cmbQuemBloqueio = new QComboBox(pai);
        for (const auto& item : OpcoesSistema(c.opcoes)) cmbQuemBloqueio->addItem(item.second, item.first);
        ui::conecta(cmbQuemBloqueio, &QComboBox::activated, this, [this] { m_acoes.editaLinha(); });
        controle = cmbQuemBloqueio;
        break;
    }
    }
    controle->setObjectName(coluna);
    if (*c.dica) controle->setToolTip(s(c.dica));
    m_controles.insert(chaveControleSistema(coluna), controle);
    return controle;
}

} // namespace lavrix::shell
