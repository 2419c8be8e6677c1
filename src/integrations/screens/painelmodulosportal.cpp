#include "integrations/screens/painelmodulosportal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace lavrix::integrations {

namespace {

// The group names of the modules with levels, by position.
const char* const kGruposModulosPortal[kModulosPortal] = {
    "grpJuridico", "grpFT", "grpBC", "grpDebite", "grpAgenda", "grpCadastro", "grpCliente", "grpAdvogado",
    "grpContato", nullptr, nullptr, nullptr, "grpContCont", "grpPreCad"};
const char* const kCaixasModulosPortal[4] = {"Leitura", "Cadastrar", "Editar", "Excluir"};
constexpr int kBitsModulosPortal[4] = {kNivelLeitura, kNivelCadastrar, kNivelEditar, kNivelExcluir};

QComboBox* comboTipoPortal(QWidget* pai, const QString& nome)
{
    auto* c = new QComboBox(pai);
    c->setObjectName(nome);
    c->addItems(TextosTipoAcessoPortal());
    return c;
}

} // namespace

PainelModulosPortal::PainelModulosPortal(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pnlModulos"));
    auto* g = new QGridLayout(this);
    g->setContentsMargins(0, 0, 0, 0);
    g->setSpacing(4);
    int celula = 0;
    for (int k = 0; k < kModulosPortal; ++k) {
        if (!ModuloPortalTemNiveis(k)) continue;
        const QString grupo = QString::fromLatin1(kGruposModulosPortal[k]);
        auto* box = new QGroupBox(NomeModuloPortal(k), this);
        box->setObjectName(grupo);
        auto* l = new QGridLayout(box);
        l->setContentsMargins(4, 2, 4, 2);
        l->setVerticalSpacing(0);
        m_tipos[size_t(k)] = comboTipoPortal(box, QStringLiteral("cbx_") + grupo.mid(3));
        l->addWidget(m_tipos[size_t(k)], 0, 0, 1, 2);
        for (int b = 0; b < 4; ++b) {
            auto* c = new QCheckBox(QString::fromLatin1(kCaixasModulosPortal[b]), box);
            c->setObjectName(QStringLiteral("chk_") + grupo.mid(3) + QLatin1Char('_') +
                             QString::fromLatin1(kCaixasModulosPortal[b]));
            m_caixas[size_t(k)][size_t(b)] = c;
            l->addWidget(c, 1 + b / 2, b % 2);
        }
        m_grupos[size_t(k)] = box;
        g->addWidget(box, celula / 4, celula % 4);
        ++celula;
    }
    auto* rel = new QGroupBox(QStringLiteral("Relatórios"), this);
    rel->setObjectName(QStringLiteral("grpRelatorios"));
    auto* lr = new QGridLayout(rel);
    lr->setContentsMargins(4, 2, 4, 2);
    lr->setVerticalSpacing(0);
    const char* const nomesRel[3] = {"cbx_RelJuridico", "cbx_RelFT", "cbx_RelDebite"};
    for (int r = 0; r < 3; ++r) {
        const int k = modulo_portal::RelJuridico + r;
        lr->addWidget(new QLabel(NomeModuloPortal(k), rel), r, 0);
        m_tipos[size_t(k)] = comboTipoPortal(rel, QString::fromLatin1(nomesRel[r]));
        lr->addWidget(m_tipos[size_t(k)], r, 1);
        m_grupos[size_t(k)] = rel;
    }
    g->addWidget(rel, celula / 4, celula % 4);
}

QCheckBox* PainelModulosPortal::caixa(int modulo, int bit) const
{
    for (int b = 0; b < 4; ++b)
        if (kBitsModulosPortal[b] == bit) return m_caixas[size_t(modulo)][size_t(b)];
    return nullptr;
}

DireitosPortal PainelModulosPortal::direitos() const
{
    DireitosPortal d;
    for (int k = 0; k < kModulosPortal; ++k) {
        const int i = m_tipos[size_t(k)]->currentIndex();
        d[size_t(k)].tipo = TipoAcessoPortal(i < 0 ? 0 : i);
        int nivel = 0;
        for (int b = 0; b < 4; ++b)
            if (QCheckBox* c = m_caixas[size_t(k)][size_t(b)]; c && c->isChecked()) nivel += kBitsModulosPortal[b];
        d[size_t(k)].nivel = nivel;
    }
    return d;
}

void PainelModulosPortal::mostra(const DireitosPortal& d)
{
    for (int k = 0; k < kModulosPortal; ++k) {
        m_tipos[size_t(k)]->setCurrentIndex(int(d[size_t(k)].tipo));
        for (int b = 0; b < 4; ++b)
            if (QCheckBox* c = m_caixas[size_t(k)][size_t(b)])
                c->setChecked((d[size_t(k)].nivel & kBitsModulosPortal[b]) != 0);
    }
}

void PainelModulosPortal::habilitaTodos(bool sim)
{
    for (QGroupBox* g : m_grupos) g->setEnabled(sim);
}

void PainelModulosPortal::habilitaModulos(std::initializer_list<int> modulos)
{
    for (int k : modulos) m_grupos[size_t(k)]->setEnabled(true);
}

void PainelModulosPortal::semAcesso(std::initializer_list<int> modulos)
{
    for (int k : modulos) {
        m_tipos[size_t(k)]->setCurrentIndex(0);
        for (QCheckBox* c : m_caixas[size_t(k)])
            if (c) c->setChecked(false);
    }
}

void PainelModulosPortal::todosSemAcesso()
{
    for (QComboBox* c : m_tipos) c->setCurrentIndex(0);
}

void PainelModulosPortal::limpaCaixas()
{
    for (const auto& caixas : m_caixas)
        for (QCheckBox* c : caixas)
            if (c) c->setChecked(false);
}

} // namespace lavrix::integrations
